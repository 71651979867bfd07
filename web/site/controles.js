// @ts-check
// The calculator's controls, built once from the logic's layout: the panels, the frame, the
// labels and the keys, each at its place in twips scaled by the zoom.
import { etat } from "./module.js";

/** @typedef {import("./module.js").Rect} Rect */
/** @typedef {import("./module.js").Police} Police */
/** @typedef {(nom: string, ...args: (string|number)[]) => unknown} Evenement */

export const fenetre = /** @type {HTMLElement} */ (document.getElementById("fenetre"));
/** @type {HTMLCanvasElement[]} */ export const panneaux = [];
/** @type {HTMLElement[]} */ export const etiquettes = [];
/** @type {HTMLButtonElement[]} */ export const touches = [];
/** Each label's [left-aligned, right-aligned] text boxes. @type {HTMLElement[][]} */
export const cotes = [];

/** @param {number} c a colour, blue byte highest */
export function couleur(c) {
  return `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
}

/**
 * A CSS font.
 * @param {Police} p
 * @param {number} echelle CSS pixels per point
 */
export function police(p, echelle) {
  return `${p.Italic ? "italic " : ""}${p.Bold ? "bold " : ""}${p.Size * echelle}px "${p.Family}"`;
}

/** @param {number} twips */
export const px = (twips) => (twips * etat.zoom) / etat.d.TwipsParPixel;

/**
 * @param {HTMLElement} el
 * @param {Rect} r
 */
export function place(el, r) {
  el.style.left = px(r.Left) + "px";
  el.style.top = px(r.Top) + "px";
  el.style.width = px(r.Width) + "px";
  el.style.height = px(r.Height) + "px";
}

// The second click of a double click is no click of its own, as on the desktop; a click
// without a count (from assistive software) is one.
/** @param {MouseEvent} ev */
const unClic = (ev) => ev.detail % 2 === 1 || ev.detail === 0;

/** @param {Evenement} evenement what a click sends to the logic */
export function construit(evenement) {
  const d = etat.d;
  fenetre.style.background = couleur(d.FondFenetre);
  d.Picture1.forEach((_, i) => {
    const c = document.createElement("canvas");
    c.id = "Picture1_" + i;
    if (i === 1) c.setAttribute("aria-label", "Calcul");
    c.addEventListener("click", (ev) => { if (unClic(ev)) evenement("tabrelle_picture", i); });
    fenetre.append(c);
    panneaux.push(c);
  });
  const cadre = document.createElement("div");
  cadre.id = "Frame1";
  cadre.className = "cadre";
  fenetre.append(cadre);
  d.Etiquettes.forEach((e) => {
    const el = document.createElement("div");
    el.id = e.Name;
    el.className = "etiquette";
    // The mode label, the memory sign, the approximation sign and the help have clicks.
    const clic = e.Name === "Aide" ? () => evenement("tabrelle_aide")
      : e.Name.startsWith("Label1_") ? () => evenement("tabrelle_label", Number(e.Name.slice(7)))
        : null;
    el.addEventListener("click", (ev) => { if (clic && unClic(ev)) clic(); });
    const paire = [document.createElement("div"), document.createElement("div")];
    paire[1].className = "droite";
    el.append(...paire);
    cotes.push(paire);
    fenetre.append(el);
    etiquettes.push(el);
  });
  d.Touche.forEach((t, i) => {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.key = String(i);
    b.setAttribute("aria-label", t.Label);
    b.setAttribute("aria-description", t.Description);
    b.title = t.Tooltip;
    b.tabIndex = -1;  // the keyboard goes to the whole page, as to the desktop window
    b.style.background = couleur(d.FondTouche);
    b.addEventListener("click", () => { if (!b.hidden) evenement("tabrelle_touche", i); });
    b.addEventListener("mousedown", (ev) => ev.preventDefault());
    fenetre.append(b);
    touches.push(b);
  });
}
