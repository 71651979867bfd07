// @ts-check
// What the page tells besides the picture: the live regions a screen reader reads, the hint,
// the history and the clipboard when the calculator copies.
import { fenetre } from "./controles.js";

/** @typedef {import("./module.js").Modele} Modele */
/** @typedef {import("./controles.js").Evenement} Evenement */

const statut = /** @type {HTMLElement} */ (document.getElementById("valeur"));
const annonceur = /** @type {HTMLElement} */ (document.getElementById("annonce"));
const historique = /** @type {HTMLElement} */ (document.getElementById("historique"));
const indice = /** @type {HTMLElement} */ (document.getElementById("indice"));
const fermeHistorique = /** @type {HTMLElement} */ (document.getElementById("ferme-historique"));
const aPropos = /** @type {HTMLElement} */ (document.getElementById("a-propos"));

// The hint's font, made smaller for a text longer than its room.
const TaillesIndice = [15, 14, 13, 12, 11];
export function ajusteIndice() {
  if (indice.hidden) return;
  for (const t of TaillesIndice) {
    indice.style.fontSize = t + "px";
    if (indice.scrollHeight <= indice.clientHeight) break;
  }
}

let dernierIndice = "";  // the logic's hint that stands
let nouvelleVersion = "";  // a new version's notice, shown where the hint goes when none stands

function montreIndice() {
  const texte = dernierIndice || nouvelleVersion;
  if (indice.textContent !== texte || indice.hidden !== !texte) {
    indice.textContent = texte;
    indice.hidden = !texte;
    ajusteIndice();
  }
  // The about link waits under the hint and the history, where a tap would reach it unseen.
  const cache = Boolean(texte) || !historique.hidden;
  if (aPropos.hidden !== cache) aPropos.hidden = cache;
}

/**
 * Says that a new version waits, and shows it while no hint stands.
 * @param {string} texte
 */
export function annonceVersion(texte) {
  if (nouvelleVersion === texte) return;
  nouvelleVersion = texte;
  annonceur.textContent = texte;
  montreIndice();
}

/** @param {string} texte the result shown at start-up, not announced */
export function valeurDeDepart(texte) {
  statut.textContent = texte;
}

/**
 * Tells what the logic answered to an event.
 * @param {Modele} n
 */
export function annonce(n) {
  // A repeated result is announced too: the live region must see a change.
  const texte = n.Valeur;
  statut.textContent = statut.textContent === texte ? texte + "\u00a0" : texte;
  // What the session says after the event, in the desktop's words and order, the hint shown
  // anew among them. Said in one go, as the window's announcer joins them.
  if (n.Annonces.length) {
    const texte = n.Annonces.join(". ");
    annonceur.textContent = annonceur.textContent === texte ? texte + "\u00a0" : texte;
  }
  if (fenetre.title !== (n.Indice || "")) fenetre.title = n.Indice || "";
  // Shown while it stands, as the window shows it beside itself; spoken above already.
  dernierIndice = n.Indice;
  if (n.PressePapiers !== null && navigator.clipboard)
    navigator.clipboard.writeText(n.PressePapiers).catch(() => {});
  if (historique.hidden !== !n.HistoriqueVisible) historique.hidden = fermeHistorique.hidden = !n.HistoriqueVisible;
  montreIndice();
  if (n.HistoriqueVisible) montreHistorique(n.Historique);
}

/** @param {string[]} lignes the history's lines, newest first, one element each */
function montreHistorique(lignes) {
  const vues = historique.children;
  if (vues.length === lignes.length && lignes.every((l, i) => vues[i].textContent === l)) return;
  historique.replaceChildren(...lignes.map((l) => {
    const el = document.createElement("div");
    el.textContent = l;
    return el;
  }));
}

/** @param {Evenement} evenement what a click in the history sends to the logic */
export function ecouteHistorique(evenement) {
  // Closed by a click or a tap too, where no keyboard is.
  fermeHistorique.addEventListener("click", () => evenement("tabrelle_ferme_historique"));
  historique.addEventListener("click", (e) => {
    const ligne = /** @type {Element} */ (e.target).closest("#historique > div");
    if (ligne) evenement("tabrelle_entree", [...historique.children].indexOf(ligne));
  });
}
