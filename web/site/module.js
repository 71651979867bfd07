// @ts-check
// The WebAssembly module and what the page's parts share: the layout it gives once, the last
// model painted and the zoom.

/** @typedef {{ Left: number, Top: number, Width: number, Height: number }} Rect */
/** @typedef {{ Family: string, Size: number, Bold: boolean, Italic: boolean }} Police */
/** @typedef {Rect & { Name: string, Font: Police }} EtiquetteFixe */
/** @typedef {Rect & { Label: string, Description: string, Tooltip: string, Font: Police }} ToucheFixe */
/**
 * The controls as the logic lays them out, in twips.
 * @typedef {Rect & { TwipsParPixel: number, FondFenetre: number, FondTouche: number,
 *   FondPanneau: number, LongueurMaxCollage: number, Picture1: Rect[], Frame1: Rect, Etiquettes: EtiquetteFixe[],
 *   Touche: ToucheFixe[] }} Disposition
 */
/**
 * A text of a panel's drawing, its font by its place in the model's Polices.
 * @typedef {{ Text: string, CurrentX: number, CurrentY: number, ForeColor: number, Police: number }} Trace
 */
/** @typedef {Rect & { Caption: string, Visible: boolean, Alignment: number, ForeColor: number }} Etiquette */
/** @typedef {Rect & { Caption: string, Visible: boolean }} Touche */
/**
 * What the logic answers to each event.
 * @typedef {{ Picture1: { Visible: boolean, Dessin: Trace[] }[], Polices: Police[], Frame1: { Visible: boolean },
 *   Etiquettes: Etiquette[], Touche: Touche[], Infobulles: Record<string, string>,
 *   Valeur: string, Annonces: string[], Indice: string, PressePapiers: string | null,
 *   Clipboard: string | null, ClipboardWrites: number,
 *   HistoriqueVisible: boolean, Historique: string[], Sequence: string, plan?: object,
 *   ValeurExacteVisible: boolean, ValeurExacte: PanneauExact | null }} Modele
 */
/**
 * The exact value's panel, while it is shown.
 * @typedef {{ Forme: "Vide" | "Fraction" | "Phrase", Negatif: boolean, Numerateur: string,
 *   Denominateur: string, Decimale: string, Periode: string, Suite: boolean, Facteurs: string,
 *   Division: string, Simplification: string, Phrase: string, Ecrit: string }} PanneauExact
 */
/**
 * The part of the Emscripten module the page uses.
 * @typedef {{ ccall: (nom: string, rendu: string, types: string[], args: (string|number)[]) => string,
 *   _malloc: (n: number) => number, _free: (p: number) => void,
 *   _tabrelle_run: (p: number, n: number) => number, _tabrelle_sortie_run: () => number,
 *   _tabrelle_fin_run: () => void, UTF8ToString: (p: number) => string,
 *   HEAPU8: Uint8Array }} ModuleTabrelle
 */

export const etat = {
  /** @type {ModuleTabrelle | null} */ m: null,
  /** @type {Disposition} */ d: /** @type {any} */ (null),
  /** @type {Modele | null} */ modele: null,
  zoom: 1,  // CSS pixels per window pixel
  /** Where everything goes on the screen. @type {import("./ecran.js").Plan | null} */ plan: null,
};

/**
 * Calls an exported function of the logic; it answers a string.
 * @param {string} nom
 * @param {...(string|number)} args
 */
export function appel(nom, ...args) {
  return etat.m.ccall(nom, "string", args.map((a) => (typeof a === "number" ? "number" : "string")), args);
}

/**
 * The model after an answer of the logic, which leaves out the parts that are the same as in
 * the answer before it: those are kept from the model before.
 * @param {string} reponse the answer's JSON
 * @param {Modele | null} avant
 * @returns {Modele}
 */
export const modeleSuivant = (reponse, avant) => ({ ...avant, ...JSON.parse(reponse) });

/** @type {() => void} */
let signalePret;
/** Resolved once the calculator has been painted for the first time. */
export const pret = /** @type {Promise<void>} */ (new Promise((r) => { signalePret = r; }));
export const marquePret = () => signalePret();

/** Loads the module (tabrelle.js defines TabrelleModule) and the layout. */
export async function charge() {
  etat.m = await /** @type {any} */ (globalThis).TabrelleModule();
  etat.d = JSON.parse(appel("tabrelle_disposition"));
}

/**
 * The UTF-8 of a text in the module's heap, for a call taking its address and length: no
 * string of unbounded size goes through the module's stack.
 * @template T
 * @param {Uint8Array} octets
 * @param {(adresse: number, longueur: number) => T} appelle
 * @returns {T | null} null when the module has no room for the bytes
 */
function dansLeTas(octets, appelle) {
  const m = etat.m;
  const p = m._malloc(octets.length + 1);
  if (!p) return null;
  try {
    m.HEAPU8.set(octets, p);
    return appelle(p, octets.length);
  } finally {
    m._free(p);
  }
}

/**
 * A paste, measured here: a text longer than the logic takes goes over as its first
 * LongueurMaxCollage + 1 characters, which the logic refuses whole.
 * @param {string} texte
 * @returns {string | null} the model's JSON
 */
export function colle(texte) {
  const max = etat.d.LongueurMaxCollage;
  const octets = new TextEncoder().encode(texte.length > max ? texte.slice(0, max + 1) : texte);
  return dansLeTas(octets, (p, n) => etat.m.ccall("tabrelle_colle", "string", ["number", "number"], [p, n]));
}

/**
 * The runner: the same output and status as tabrelle-script for the same input.
 * @param {string | Uint8Array} texte a string (written as UTF-8) or the bytes themselves
 * @returns {Promise<{ stdout: string, stderr: string, status: number }>}
 */
export async function run(texte) {
  await pret;
  const m = etat.m;
  const octets = texte instanceof Uint8Array ? texte : new TextEncoder().encode(String(texte));
  const r = dansLeTas(octets, (p, n) => JSON.parse(m.UTF8ToString(m._tabrelle_run(p, n))));
  if (!r) return { stdout: "", stderr: `the page has no room for a script of ${octets.length} bytes\n`, status: 2 };
  try {
    // Read where the module wrote it: the heap may have grown during the run.
    const debut = m._tabrelle_sortie_run();
    const stdout = new TextDecoder().decode(m.HEAPU8.subarray(debut, debut + r.length));
    return { stdout, stderr: r.stderr, status: r.status };
  } finally {
    m._tabrelle_fin_run();
  }
}
