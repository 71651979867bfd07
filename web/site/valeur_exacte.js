// @ts-check
// The exact value's panel and its button « Valeur exacte »: the session's panel as the page
// draws it, the fraction stacked over its bar, the digits that repeat overlined; shown or
// hidden by F or by the button, and remembered by the browser.

/** @typedef {import("./module.js").Modele} Modele */
/** @typedef {import("./module.js").PanneauExact} PanneauExact */
/** @typedef {import("./controles.js").Evenement} Evenement */
/** @typedef {import("./ecran.js").Boite} Boite */

const panneau = /** @type {HTMLElement} */ (document.getElementById("valeur-exacte"));
const bouton = /** @type {HTMLElement} */ (document.getElementById("bouton-valeur-exacte"));
const Cle = "tabrelle.valeurExacte";
const Bouton = 44;  // a finger's size

/**
 * @param {HTMLElement} el
 * @param {Boite | null} b
 */
function boite(el, b) {
  if (!b) return;
  el.style.left = b.left + "px";
  el.style.top = b.top + "px";
  el.style.width = b.width + "px";
  el.style.height = b.height + "px";
}

/**
 * Where the layout puts the button and the panel: the panel as high as its lines, within its
 * room, its text growing with the calculator.
 * @param {Boite} b the button's place
 * @param {Boite | null} p the panel's, when it is shown
 * @param {number} zoom the calculator's
 */
export function placeValeurExacte(b, p, zoom) {
  boite(bouton, b);
  if (!p) return;
  boite(panneau, p);
  // A tall room is taken only as far as the lines need; a short one whole.
  if (p.height > 3 * Bouton) {
    panneau.style.height = "auto";
    panneau.style.maxHeight = p.height + "px";
  }
  panneau.style.fontSize = Math.max(12, Math.round(7 * zoom)) + "px";
}

/** @param {Evenement} evenement what a click on the button sends to the logic */
export function ecouteValeurExacte(evenement) {
  bouton.addEventListener("click", () => evenement("tabrelle_valeur_exacte"));
}

/** Whether the panel was shown when the page was last left. */
export function valeurExacteRetenue() {
  try {
    return localStorage.getItem(Cle) === "1";
  } catch {
    return false;
  }
}

/**
 * @param {string} classe
 * @param {string | Node[]} contenu
 */
function bloc(classe, contenu) {
  const el = document.createElement("div");
  el.className = classe;
  if (typeof contenu === "string") el.textContent = contenu;
  else el.append(...contenu);
  return el;
}

/**
 * @param {string} classe
 * @param {string} texte
 */
function morceau(classe, texte) {
  const el = document.createElement("span");
  el.className = classe;
  el.textContent = texte;
  return el;
}

/** @param {PanneauExact} v */
function dessin(v) {
  if (v.Forme === "Vide") return [];
  if (v.Forme === "Phrase") return [bloc("phrase", v.Phrase)];
  const signe = v.Negatif ? [morceau("signe", "–")] : [];
  /** @type {HTMLElement[]} */
  const lignes = [];
  if (!v.Denominateur) {
    lignes.push(bloc("fraction", [...signe, morceau("entier", v.Numerateur)]));
  } else {
    // The numerator over a bar over the denominator, the sign before the bar.
    const pile = morceau("pile", "");
    pile.append(morceau("numerateur", v.Numerateur), morceau("denominateur", v.Denominateur));
    lignes.push(bloc("fraction", [...signe, pile]));
    lignes.push(bloc("decimale", [document.createTextNode("= " + v.Decimale),
      morceau("periode", v.Periode), document.createTextNode(v.Suite ? "…" : "")]));
  }
  for (const t of [v.Facteurs, v.Division, v.Simplification])
    if (t) lignes.push(bloc("ligne", t));
  return lignes;
}

let dessine = "";  // the panel last drawn, as the logic wrote it

/**
 * Shows the panel as the logic answered: shown or hidden, and its content while shown.
 * @param {Modele} n
 */
export function montreValeurExacte(n) {
  const visible = n.ValeurExacteVisible;
  if (bouton.getAttribute("aria-pressed") !== String(visible)) {
    bouton.setAttribute("aria-pressed", String(visible));
    try {
      localStorage.setItem(Cle, visible ? "1" : "0");
    } catch {
      // A browser that keeps nothing shows the panel hidden at the next visit.
    }
  }
  if (panneau.hidden === visible) panneau.hidden = !visible;
  const v = n.ValeurExacte;
  if (!v) return;
  const cle = JSON.stringify(v);
  if (cle === dessine) return;
  dessine = cle;
  // Drawn for the eyes; read as one text by a screen reader.
  const vu = bloc("dessin", dessin(v));
  vu.setAttribute("aria-hidden", "true");
  panneau.replaceChildren(vu, bloc("pour-lecteur", v.Ecrit));
}
