// @ts-check
// Where the calculator, its hint, the button « Valeur exacte », the exact value's panel and the
// history go on the screen. None of them covers a key: they go in the room the calculator
// leaves, and when there is none the calculator is made smaller. On a screen too low for keys of a finger's size, the keypad's
// lower rows go to the right of the upper ones ("large"). No DOM here: the tests run it alone.

/** @typedef {import("./module.js").Rect} Rect */
/** @typedef {{ left: number, top: number, width: number, height: number }} Boite */

// A key at least this wide and high (CSS pixels), the size of a finger.
export const ToucheMin = 44;
// The room the hint needs, alone or above the history (CSS pixels): three lines, or two.
const Indice = { seul: 60, avecHistorique: 40 };
// The history's least room, below the hint: four lines; the exact value's: a fraction and its
// decimal writing.
const HistoriqueMin = 72, ExacteMin = 72;
// The button « Valeur exacte », beside the hint: a finger's size.
const Bouton = { largeur: 132, hauteur: 44 };
// The least width of the room beside the calculator, and the most it takes.
const LargeurMin = 160, LargeurMax = 420;
const Marge = 4;

/**
 * The measures of the layout that the arrangements need, in twips.
 * @typedef {{ W: number, H: number, T: number, cadre: Rect, aide: Rect, coupe: number,
 *   basGauche: number, hautDroite: number, touche: { largeur: number, hauteur: number } }} Gabarit
 */

/**
 * @param {{ Width: number, Height: number, TwipsParPixel: number, Frame1: Rect }} d the layout
 * @param {Rect[]} touches every key's place
 * @param {Rect} aide the help panel's place
 * @returns {Gabarit}
 */
export function gabarit(d, touches, aide) {
  const cadre = d.Frame1;
  // The keypad's rows, in the frame: the upper half stays, the lower half goes right.
  const clavier = touches.filter((t) => t.Top >= cadre.Top).sort((a, b) => a.Top - b.Top);
  /** @type {Rect[][]} */
  const rangees = [];
  for (const t of clavier) {
    const r = rangees.at(-1);
    if (r && t.Top - r[0].Top < r[0].Height / 2) r.push(t);
    else rangees.push([t]);
  }
  const bas = (/** @type {Rect[]} */ r) => Math.max(...r.map((t) => t.Top + t.Height));
  const haut = (/** @type {Rect[]} */ r) => Math.min(...r.map((t) => t.Top));
  const n = Math.floor(rangees.length / 2);
  const basHaut = bas(rangees[n - 1]), hautBas = haut(rangees[n]);
  // Each column keeps the margins of the whole keypad: below its last row, above its first.
  const margeBas = d.Height - bas(rangees.at(-1));
  const margeHaut = haut(rangees[0]) - cadre.Top;
  return {
    W: d.Width, H: d.Height, T: d.TwipsParPixel, cadre, aide,
    coupe: (basHaut + hautBas) / 2,
    basGauche: basHaut + margeBas,
    hautDroite: hautBas - margeHaut,
    touche: {
      largeur: Math.min(...clavier.map((t) => t.Width)),
      hauteur: Math.min(...clavier.map((t) => t.Height)),
    },
  };
}

/**
 * The arrangement's window in twips: its size, where a control of the layout goes, its frames
 * and the help panel.
 * @param {Gabarit} g
 * @param {boolean} large
 */
function arrangement(g, large) {
  if (!large) {
    return { W: g.W, H: g.H, decale: (/** @type {Rect} */ r) => r, cadres: [g.cadre], aide: g.aide,
      libre: null };
  }
  // The lower rows to the right, their bottom on the upper rows' bottom.
  const dx = g.W, dy = g.basGauche - g.H;
  const c = g.cadre;
  const margeAide = g.H - g.aide.Top - g.aide.Height;
  return {
    W: 2 * g.W,
    H: g.basGauche,
    /** @param {Rect} r */
    decale: (r) => (r.Top >= g.coupe ? { ...r, Left: r.Left + dx, Top: r.Top + dy } : r),
    cadres: [
      { ...c, Height: g.basGauche + (c.Top + c.Height - g.H) - c.Top },
      { ...c, Left: c.Left + dx, Top: g.hautDroite + dy, Height: c.Top + c.Height - g.hautDroite },
    ],
    aide: { ...g.aide, Width: 2 * g.W - 2 * g.aide.Left, Height: g.basGauche - g.aide.Top - margeAide },
    // Above the right column: room inside the window's box.
    libre: { Left: g.W, Top: 0, Width: g.W, Height: g.hautDroite + dy },
  };
}

/**
 * @typedef {{ large: boolean, zoom: number, fenetre: Boite, cote: Boite, indice: Boite,
 *   bouton: Boite, exacte: Boite | null, historique: Boite | null, W: number, H: number,
 *   decale: (r: Rect) => Rect, cadres: Rect[], aide: Rect }} Plan
 */

/**
 * The room beside the window at this zoom, by the order of preference; null when none is big
 * enough.
 * @param {Gabarit} g
 * @param {ReturnType<typeof arrangement>} a
 * @param {number} zoom
 * @param {{ largeur: number, hauteur: number }} vue
 * @param {number} besoin the height the hint and the history need
 * @param {boolean} historique
 * @returns {{ fenetre: Boite, cote: Boite } | null}
 */
function placeA(g, a, zoom, vue, besoin, historique) {
  const w = (a.W * zoom) / g.T, h = (a.H * zoom) / g.T;
  if (w > vue.largeur + 0.01 || h > vue.hauteur + 0.01) return null;
  const k = zoom / g.T;
  if (a.libre) {
    // At the foot of the screen; the room above the right column and the screen's above it.
    const fenetre = { left: (vue.largeur - w) / 2, top: vue.hauteur - h, width: w, height: h };
    const cote = { left: fenetre.left + a.libre.Left * k + Marge, top: Marge,
      width: a.libre.Width * k - 2 * Marge, height: fenetre.top + a.libre.Height * k - 2 * Marge };
    return cote.height >= besoin ? { fenetre, cote } : null;
  }
  // Beside it, on the right, with the window in the middle of the screen.
  const cotes = (vue.largeur - w) / 2;
  if (cotes >= LargeurMin + 2 * Marge && h >= besoin) {
    const fenetre = { left: cotes, top: (vue.hauteur - h) / 2, width: w, height: h };
    const cote = { left: cotes + w + Marge, top: fenetre.top + Marge,
      width: Math.min(cotes - 2 * Marge, LargeurMax), height: historique ? h - 2 * Marge : besoin };
    return { fenetre, cote };
  }
  // Below it, the window at the top of the screen.
  const dessous = vue.hauteur - h;
  if (dessous >= besoin + 2 * Marge && vue.largeur >= LargeurMin) {
    const fenetre = { left: (vue.largeur - w) / 2, top: 0, width: w, height: h };
    const cote = { left: Marge, top: h + Marge, width: vue.largeur - 2 * Marge,
      height: historique ? dessous - 2 * Marge : besoin };
    return { fenetre, cote };
  }
  return null;
}

/**
 * The largest zoom of an arrangement that leaves the room needed, and where everything goes.
 * @param {Gabarit} g
 * @param {boolean} large
 * @param {{ largeur: number, hauteur: number }} vue
 * @param {boolean} historique
 * @param {boolean} exacte the exact value's panel is shown
 * @returns {Plan | null}
 */
function meilleur(g, large, vue, historique, exacte) {
  const a = arrangement(g, large);
  const panneaux = (historique ? HistoriqueMin + Marge : 0) + (exacte ? ExacteMin + Marge : 0);
  // The button goes beside the hint, as high as it, a finger's size at most.
  const besoin = (panneaux ? Indice.avecHistorique : Indice.seul) + panneaux;
  // Either panel takes the room below the hint and the button.
  const dessous = historique || exacte;
  // The room only grows as the zoom falls: the largest zoom that leaves it, by halves, from
  // the zoom that fills the screen down to a quarter of it.
  const plein = Math.min((vue.largeur * g.T) / a.W, (vue.hauteur * g.T) / a.H);
  let zoom = plein;
  if (!placeA(g, a, plein, vue, besoin, dessous)) {
    let bas = plein / 4, haut = plein;
    if (!placeA(g, a, bas, vue, besoin, dessous)) return null;
    for (let i = 0; i < 30; ++i) {
      const milieu = (bas + haut) / 2;
      if (placeA(g, a, milieu, vue, besoin, dessous)) bas = milieu;
      else haut = milieu;
    }
    zoom = bas;
  }
  const p = /** @type {{ fenetre: Boite, cote: Boite }} */ (placeA(g, a, zoom, vue, besoin, dessous));
  // The room above the right column is as wide as the column: too narrow at this zoom.
  if (p.cote.width < LargeurMin) return null;
  const c = p.cote;
  const hautIndice = dessous ? Indice.avecHistorique : c.height;
  // On the right of the hint's room where it leaves the hint enough; else over its corner,
  // where the hint lets taps through.
  const aCote = c.width >= LargeurMin + Bouton.largeur + Marge;
  const bouton = { left: c.left + c.width - Bouton.largeur, top: c.top, width: Bouton.largeur,
    height: Math.min(hautIndice, Bouton.hauteur) };
  const indice = { ...c, width: aCote ? c.width - Bouton.largeur - Marge : c.width, height: hautIndice };
  // Below the hint the exact value, then the history, each its share of the room.
  const haut = c.top + hautIndice + Marge, reste = c.top + c.height - haut;
  const partExacte = !historique ? reste
    : Math.min(reste - Marge - HistoriqueMin, Math.max(ExacteMin, Math.round((reste - Marge) * 0.45)));
  return {
    large, zoom, fenetre: p.fenetre, cote: c,
    indice,
    bouton,
    exacte: exacte ? { ...c, top: haut, height: partExacte } : null,
    historique: !historique ? null
      : exacte ? { ...c, top: haut + partExacte + Marge, height: reste - partExacte - Marge }
      : { ...c, top: haut, height: reste },
    W: a.W, H: a.H, decale: a.decale, cadres: a.cadres, aide: a.aide,
  };
}

/**
 * Where everything goes on a screen of this size (CSS pixels).
 * @param {Gabarit} g
 * @param {{ largeur: number, hauteur: number }} vue
 * @param {boolean} historique whether the history is shown
 * @param {boolean} [exacte] whether the exact value's panel is
 * @returns {Plan}
 */
export function plan(g, vue, historique, exacte = false) {
  const classique = meilleur(g, false, vue, historique, exacte);
  const cote = (/** @type {Plan | null} */ p) => (p ? (Math.min(g.touche.largeur, g.touche.hauteur) * p.zoom) / g.T : 0);
  // The desktop's arrangement while its keys are big enough or the other does no better.
  if (classique && cote(classique) >= ToucheMin) return classique;
  const large = meilleur(g, true, vue, historique, exacte);
  if (large && cote(large) > cote(classique)) return large;
  if (classique) return classique;
  // A screen too small for anything: the window alone, filling it.
  const zoom = Math.min((vue.largeur * g.T) / g.W, (vue.hauteur * g.T) / g.H);
  const fenetre = { left: 0, top: 0, width: (g.W * zoom) / g.T, height: (g.H * zoom) / g.T };
  return { large: false, zoom, fenetre, cote: fenetre, indice: fenetre,
    bouton: { ...fenetre, width: Bouton.largeur, height: Bouton.hauteur },
    exacte: exacte ? fenetre : null, historique: historique ? fenetre : null,
    W: g.W, H: g.H, decale: (r) => r, cadres: [g.cadre], aide: g.aide };
}
