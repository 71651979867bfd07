// @ts-check
// The calculator's controls, built once from the logic's layout: the panels, the frame, the
// labels and the keys, each at its place in twips scaled by the zoom.
import { etat } from "./module.js";
import { ToucheMin } from "./ecran.js";

/** @typedef {import("./module.js").Rect} Rect */
/** @typedef {import("./module.js").Police} Police */
/** @typedef {(nom: string, ...args: (string|number)[]) => unknown} Evenement */

export const fenetre = /** @type {HTMLElement} */ (document.getElementById("fenetre"));
/** @type {HTMLCanvasElement[]} */ export const panneaux = [];
/** @type {HTMLElement[]} */ export const etiquettes = [];
/** @type {HTMLButtonElement[]} */ export const touches = [];
/** @type {HTMLElement[]} */ export const cadres = [];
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

// A key beside the panels (the scroll keys, smaller than the keypad's) grows to a finger's
// size when a few pixels are enough: at a smaller zoom it would cover its neighbours.
const CroissanceMax = 8;

/**
 * Places a control at its place in the layout, moved by the arrangement on the screen.
 * @param {HTMLElement} el
 * @param {Rect} r
 */
export function place(el, r) {
  const plan = etat.plan;
  placeTel(el, !plan ? r : el.id === "Aide" ? plan.aide : plan.decale(r), r.Top < etat.d.Frame1.Top);
}

/**
 * Places a control at a place of the arranged window.
 * @param {HTMLElement} el
 * @param {Rect} q
 * @param {boolean} [agrandit] whether a key there may grow
 */
export function placeTel(el, q, agrandit = false) {
  let left = px(q.Left), top = px(q.Top), width = px(q.Width), height = px(q.Height);
  if (agrandit && el instanceof HTMLButtonElement) {
    const dw = Math.max(0, ToucheMin - width) / 2, dh = Math.max(0, ToucheMin - height) / 2;
    if (dw <= CroissanceMax && dh <= CroissanceMax) {
      left -= dw; width += 2 * dw;
      top -= dh; height += 2 * dh;
    }
  }
  el.style.left = left + "px";
  el.style.top = top + "px";
  el.style.width = width + "px";
  el.style.height = height + "px";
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
  // The frame, in two when the keypad is in two columns.
  for (const id of ["Frame1", "Frame1_droite"]) {
    const cadre = document.createElement("div");
    cadre.id = id;
    cadre.className = "cadre";
    fenetre.append(cadre);
    cadres.push(cadre);
  }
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
