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
 *   FondPanneau: number, Picture1: Rect[], Frame1: Rect, Etiquettes: EtiquetteFixe[],
 *   Touche: ToucheFixe[] }} Disposition
 */
/** @typedef {{ Text: string, CurrentX: number, CurrentY: number, ForeColor: number, Font: Police }} Trace */
/** @typedef {Rect & { Caption: string, Visible: boolean, Alignment: number, ForeColor: number }} Etiquette */
/** @typedef {Rect & { Caption: string, Visible: boolean }} Touche */
/**
 * What the logic answers to each event.
 * @typedef {{ Picture1: { Visible: boolean, Dessin: Trace[] }[], Frame1: { Visible: boolean },
 *   Etiquettes: Etiquette[], Touche: Touche[], Infobulles: Record<string, string>,
 *   Valeur: string, Annonces: string[], Indice: string, IndiceNouveau: boolean,
 *   Clipboard: string, ClipboardWrites: number, CopieTableur: string, CopiesTableur: number,
 *   HistoriqueVisible: boolean, Historique: string[], Sequence: string, zoom?: number }} Modele
 */
/**
 * The part of the Emscripten module the page uses.
 * @typedef {{ ccall: (nom: string, rendu: string, types: string[], args: (string|number)[]) => string,
 *   _malloc: (n: number) => number, _free: (p: number) => void,
 *   _tabrelle_run: (p: number, n: number) => number, UTF8ToString: (p: number) => string,
 *   HEAPU8: Uint8Array }} ModuleTabrelle
 */

export const etat = {
  /** @type {ModuleTabrelle | null} */ m: null,
  /** @type {Disposition} */ d: /** @type {any} */ (null),
  /** @type {Modele | null} */ modele: null,
  zoom: 1,  // CSS pixels per window pixel
};

/**
 * Calls an exported function of the logic; it answers a string.
 * @param {string} nom
 * @param {...(string|number)} args
 */
export function appel(nom, ...args) {
  return etat.m.ccall(nom, "string", args.map((a) => (typeof a === "number" ? "number" : "string")), args);
}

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
 * The runner: the same output and status as tabrelle-script for the same input.
 * @param {string | Uint8Array} texte a string (written as UTF-8) or the bytes themselves
 * @returns {Promise<{ stdout: string, stderr: string, status: number }>}
 */
export async function run(texte) {
  await pret;
  const m = etat.m;
  const octets = texte instanceof Uint8Array ? texte : new TextEncoder().encode(String(texte));
  const p = m._malloc(octets.length + 1);
  try {
    m.HEAPU8.set(octets, p);
    return JSON.parse(m.UTF8ToString(m._tabrelle_run(p, octets.length)));
  } finally {
    m._free(p);
  }
}
