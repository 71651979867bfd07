// @ts-check
// Paints the model the logic returns: the panels on their canvases, the labels and the keys.
// Only what changed since the last model is touched, so that a key costs little.
import { etat } from "./module.js";
import { fenetre, panneaux, etiquettes, touches, cotes, cadres, couleur, police, px, place, placeTel } from "./controles.js";
import { gabarit, plan } from "./ecran.js";
import { placeValeurExacte } from "./valeur_exacte.js";

/** @typedef {import("./module.js").Modele} Modele */
/** @typedef {import("./module.js").Rect} Rect */
/** @typedef {import("./module.js").Trace} Trace */
/** @typedef {import("./module.js").Etiquette} Etiquette */

// The ascent and ink top of a text in the font set on ctx, kept: a key redraws the same few.
/** @type {Map<string, { fontBoundingBoxAscent: number, actualBoundingBoxAscent: number }>} */
const encres = new Map();
/**
 * @param {CanvasRenderingContext2D} ctx
 * @param {string} fonte
 * @param {string} texte
 */
function mesureEncre(ctx, fonte, texte) {
  const cle = fonte + "|" + texte;
  let m = encres.get(cle);
  if (!m) {
    const t = ctx.measureText(texte);
    m = { fontBoundingBoxAscent: t.fontBoundingBoxAscent, actualBoundingBoxAscent: t.actualBoundingBoxAscent };
    if (encres.size > 2000) encres.clear();
    encres.set(cle, m);
  }
  return m;
}

/**
 * @param {HTMLCanvasElement} c
 * @param {Rect} r
 * @param {Trace[]} dessin
 * @param {import("./module.js").Police[]} polices the drawing's fonts
 */
function peintPanneau(c, r, dessin, polices) {
  const d = etat.d;
  const ratio = window.devicePixelRatio || 1;
  const w = Math.round(px(r.Width) * ratio), h = Math.round(px(r.Height) * ratio);
  if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
  const ctx = /** @type {CanvasRenderingContext2D} */ (c.getContext("2d"));
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.fillStyle = couleur(d.FondPanneau);
  ctx.fillRect(0, 0, w, h);
  // Drawn in twips: the logic's positions, at any zoom and pixel ratio.
  const s = (etat.zoom * ratio) / d.TwipsParPixel;
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.textBaseline = "alphabetic";
  // Setting a font is costly: only when it changes from one text to the next.
  let fonte = "", encre = -1;
  for (const i of dessin) {
    const f = police(polices[i.Police], 20);  // 20 twips a point
    if (f !== fonte) ctx.font = fonte = f;
    if (i.ForeColor !== encre) ctx.fillStyle = couleur((encre = i.ForeColor));
    const mesure = mesureEncre(ctx, fonte, i.Text);
    let ligne = i.CurrentY + mesure.fontBoundingBoxAscent;
    // No ink above the panel: the tall root sign is brought down, as on the desktop.
    const haut = ligne - mesure.actualBoundingBoxAscent;
    if (haut < 0) ligne -= haut;
    ctx.fillText(i.Text, i.CurrentX, ligne);
  }
}

// The width of a text in the font set on ctx, kept: the results come back often.
/** @type {Map<string, number>} */
const largeurs = new Map();
/**
 * @param {CanvasRenderingContext2D} ctx
 * @param {string} fonte
 * @param {string} texte
 */
function largeur(ctx, fonte, texte) {
  const cle = fonte + "|" + texte;
  let l = largeurs.get(cle);
  if (l === undefined) {
    l = ctx.measureText(texte).width;
    if (largeurs.size > 2000) largeurs.clear();
    largeurs.set(cle, l);
  }
  return l;
}

// The result panel's labels are drawn on its canvas: a DOM text that changes at each key
// costs the frame more than the canvas repaint. Their elements stay, empty, for clicks.
const surPanneau = new Set(["LblEcran_0", "LblEcran_1", "LblEcran_2", "LblEcran_3", "Label1_2"]);
/** Each such label's text at the last repaint (drawn if visible). @type {Record<string, string>} */
export const ecrites = {};
// Where the DOM puts a line's baseline and the next line in a label of this font, measured
// once a font: the canvas then writes where the label would.
/** @type {Map<string, { base: number, pas: number }>} */
const lignes = new Map();
let coins = { fx: 0, fy: 0, cx: 0, cy: 0 };  // the window's and the result canvas's corners in the page
/** @param {string} fonte */
function ligne(fonte) {
  let l = lignes.get(fonte);
  if (!l) {
    const boite = document.createElement("div"), pied = document.createElement("span");
    boite.style.cssText = "position:absolute;visibility:hidden;white-space:pre;line-height:normal;left:0;top:0";
    boite.style.font = fonte;
    pied.style.cssText = "display:inline-block;width:0;height:0";
    boite.append("x", pied);
    document.body.append(boite);
    const b = boite.getBoundingClientRect();
    l = { base: pied.getBoundingClientRect().top - b.top, pas: b.height };
    boite.remove();
    lignes.set(fonte, l);
  }
  return l;
}

/**
 * @param {HTMLCanvasElement} c
 * @param {Rect} r
 * @param {Modele} n
 */
function peintEtiquettes(c, r, n) {
  const d = etat.d;
  const ctx = /** @type {CanvasRenderingContext2D} */ (c.getContext("2d")), ratio = window.devicePixelRatio || 1;
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);  // CSS pixels from the panel's corner
  ctx.textBaseline = "alphabetic";
  ctx.textAlign = "left";
  n.Etiquettes.forEach((e, i) => {
    const nom = d.Etiquettes[i].Name;
    if (!surPanneau.has(nom)) return;
    ecrites[nom] = e.Caption;
    if (!e.Visible || !e.Caption) return;
    const fonte = police(d.Etiquettes[i].Font, (etat.zoom * 96) / 72);
    // The canvas's bitmap starts on a whole CSS pixel of the page, the DOM's text at any
    // fraction; its baselines fall on whole CSS pixels of the page, the canvas's on its own.
    const gaucheToile = Math.round(coins.cx);
    const x = px(e.Left) + coins.fx - gaucheToile, y = px(e.Top) - px(r.Top), w = px(e.Width);
    const l = ligne(fonte);
    /** @param {number} k */
    const base = (k) => Math.round(coins.fy + px(e.Top) + l.base + k * l.pas) - Math.round(coins.cy);
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, px(e.Height));  // the label's overflow is hidden
    ctx.clip();
    ctx.font = fonte;
    ctx.fillStyle = couleur(e.ForeColor);
    e.Caption.split(/\r\n?|\n/).forEach((t, k) => {
      // A line wider than its box starts at the left, as the DOM's right alignment does.
      const large = e.Alignment === 1 ? largeur(ctx, fonte, t) : 0;
      const gauche = e.Alignment === 1 && large <= w ? x + w - large : x;
      ctx.fillText(t, gauche, base(k));
    });
    ctx.restore();
  });
}

/**
 * @param {Rect} a
 * @param {Rect} b
 */
const memePlace = (a, b) => a.Left === b.Left && a.Top === b.Top && a.Width === b.Width && a.Height === b.Height;
/**
 * @param {Modele} a
 * @param {Modele} b
 */
const memeEtiquettes = (a, b) => a.Etiquettes === b.Etiquettes || a.Etiquettes.every((x, i) => {
  const y = b.Etiquettes[i];
  return !surPanneau.has(etat.d.Etiquettes[i].Name) || (x.Caption === y.Caption &&
    x.Alignment === y.Alignment && x.Visible === y.Visible && x.ForeColor === y.ForeColor && memePlace(x, y));
});
/**
 * @param {Trace[]} a
 * @param {Trace[]} b
 */
const memeDessin = (a, b) => a === b || (a.length === b.length && a.every((x, i) => {
  const y = b[i];
  return x.Text === y.Text && x.CurrentX === y.CurrentX && x.CurrentY === y.CurrentY &&
    x.ForeColor === y.ForeColor && x.Police === y.Police;
}));

/**
 * Paints n over the model avant (null: everything). A part of the model that the logic left
 * out of its answer is avant's own, unchanged.
 * @param {Modele} n
 * @param {Modele | null} avant
 */
export function peint(n, avant) {
  const d = etat.d;
  const a = !avant || avant.plan !== etat.plan ? null : avant;  // null: everything again
  if (!a || n.Picture1 !== a.Picture1 || n.Etiquettes !== a.Etiquettes) peintPanneaux(n, a);
  if (!a || a.Frame1.Visible !== n.Frame1.Visible)
    cadres.forEach((c, i) => { c.hidden = !n.Frame1.Visible || i >= etat.plan.cadres.length; });
  if (!a || n.Etiquettes !== a.Etiquettes) peintEtiquettesDom(n, a);
  if (!a) /** @type {HTMLElement} */ (document.getElementById("Aide")).style.background = couleur(d.FondPanneau);
  if (!a || n.Infobulles !== a.Infobulles) {
    for (const [id, texte] of Object.entries(n.Infobulles)) {
      const el = /** @type {HTMLElement} */ (document.getElementById(id));
      if (el.title !== texte) el.title = texte;
    }
  }
  if (!a || n.Touche !== a.Touche) peintTouches(n, a);
  n.plan = etat.plan;
  etat.modele = n;
}

/**
 * The panels' canvases, the result panel's labels on the first.
 * @param {Modele} n
 * @param {Modele | null} avant
 */
function peintPanneaux(n, avant) {
  const d = etat.d;
  n.Picture1.forEach((p, i) => {
    if (!avant || avant.Picture1[i].Visible !== p.Visible) panneaux[i].hidden = !p.Visible;
    if (!avant || !memeDessin(avant.Picture1[i].Dessin, p.Dessin) || (i === 0 && !memeEtiquettes(avant, n))) {
      peintPanneau(panneaux[i], d.Picture1[i], p.Dessin, n.Polices);
      if (i === 0) peintEtiquettes(panneaux[i], d.Picture1[i], n);
    }
  });
}

/**
 * The labels in the DOM; those drawn on the result panel keep only their place there.
 * @param {Modele} n
 * @param {Modele | null} avant
 */
function peintEtiquettesDom(n, avant) {
  const d = etat.d;
  n.Etiquettes.forEach((e, i) => {
    const a = avant && avant.Etiquettes[i], el = etiquettes[i];
    if (surPanneau.has(d.Etiquettes[i].Name)) {
      if (!a || a.Visible !== e.Visible) el.hidden = !e.Visible;
      if (!a || !memePlace(a, e)) place(el, e);
      return;
    }
    // The text moves to the box of its alignment: a new text-align would style, lay out
    // and layerize the whole window again, a new text only its own box.
    if (!a || a.Caption !== e.Caption || a.Alignment !== e.Alignment) {
      const droite = e.Alignment === 1 ? 1 : 0;
      const dans = cotes[i][droite], hors = cotes[i][1 - droite];
      const texte = e.Caption.replace(/\r\n?/g, "\n");
      if (dans.textContent !== texte) dans.textContent = texte;
      if (hors.firstChild) hors.textContent = "";
    }
    if (!a || a.Visible !== e.Visible) el.hidden = !e.Visible;
    if (!a || a.ForeColor !== e.ForeColor) el.style.color = couleur(e.ForeColor);
    if (!a || !memePlace(a, e)) place(el, e);
  });
}

/**
 * @param {Modele} n
 * @param {Modele | null} avant
 */
function peintTouches(n, avant) {
  n.Touche.forEach((t, i) => {
    const a = avant && avant.Touche[i], b = touches[i];
    if (!a || a.Caption !== t.Caption) b.textContent = t.Caption;
    if (!a || a.Visible !== t.Visible) b.hidden = !t.Visible;
    if (!a || !memePlace(a, t)) place(b, t);
  });
}

const indice = /** @type {HTMLElement} */ (document.getElementById("indice"));
const historique = /** @type {HTMLElement} */ (document.getElementById("historique"));
const fermeHistorique = /** @type {HTMLElement} */ (document.getElementById("ferme-historique"));
const aPropos = /** @type {HTMLElement} */ (document.getElementById("a-propos"));
/** @type {import("./ecran.js").Gabarit | null} */
let mesures = null;

/**
 * @param {HTMLElement} el
 * @param {import("./ecran.js").Boite} b
 */
function boite(el, b) {
  el.style.left = b.left + "px";
  el.style.top = b.top + "px";
  el.style.width = b.width + "px";
  el.style.height = b.height + "px";
}

/**
 * Places the window, its hint, the exact value and its history on the screen, at the largest zoom that leaves
 * them room, and paints it again.
 * @param {Modele} n the model in force, or the first one
 */
export function dimensionne(n) {
  const d = etat.d;
  const aide = n.Etiquettes[d.Etiquettes.findIndex((e) => e.Name === "Aide")];
  mesures ??= gabarit(d, n.Touche, aide);
  const p = etat.plan = plan(mesures, { largeur: window.innerWidth, hauteur: window.innerHeight },
    n.HistoriqueVisible, n.ValeurExacteVisible);
  const zoom = etat.zoom = p.zoom;
  boite(fenetre, p.fenetre);
  boite(indice, p.indice);
  placeValeurExacte(p.bouton, p.exacte, zoom);
  // The link to the about page in a corner of that room, under the hint and the history.
  aPropos.style.right = window.innerWidth - (p.cote.left + p.cote.width) + "px";
  aPropos.style.bottom = window.innerHeight - (p.cote.top + p.cote.height) + "px";
  if (p.historique) {
    boite(historique, p.historique);
    fermeHistorique.style.left = p.historique.left + p.historique.width - 44 + "px";
    fermeHistorique.style.top = p.historique.top + "px";
  }
  d.Picture1.forEach((r, i) => place(panneaux[i], r));
  const f = fenetre.getBoundingClientRect(), c = panneaux[0].getBoundingClientRect();
  coins = { fx: f.left, fy: f.top, cx: c.left, cy: c.top };
  lignes.clear();  // the fonts of the last zoom are not used again
  p.cadres.forEach((r, i) => {
    placeTel(cadres[i], r);
    cadres[i].style.borderWidth = "1px";
  });
  d.Etiquettes.forEach((e, i) => { etiquettes[i].style.font = police(e.Font, (zoom * 96) / 72); });
  d.Touche.forEach((t, i) => {
    touches[i].style.font = police(t.Font, (zoom * 96) / 72);
    touches[i].style.borderWidth = "1px";
  });
  peint(etat.modele || n, null);
}
