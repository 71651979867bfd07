// @ts-check
// The keyboard and the clipboard's paste, turned into the logic's events.
import { etat, appel, colle } from "./module.js";

/** @typedef {import("./controles.js").Evenement} Evenement */

/** @param {KeyboardEvent} e */
function bits(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

// Longer than any key's name: an event made up by a script is cut to it.
const LongueurMaxNom = 64;

/**
 * [KeyCode, Shift, whether the key is the page's rather than the browser's].
 * @param {KeyboardEvent} e
 */
function traduit(e) {
  const cle = String(e.key).slice(0, LongueurMaxNom), code = String(e.code).slice(0, LongueurMaxNom);
  return appel("tabrelle_traduit", cle, code, bits(e)).split(" ").map(Number);
}

/**
 * @param {Evenement} evenement what a key sends to the logic
 * @param {(reponse: string) => unknown} montre shows the logic's answer to a paste
 */
export function ecoute(evenement, montre) {
  /** KeyboardEvent.code -> [KeyCode, Shift] of the press. @type {Map<string, number[]>} */
  const enfoncees = new Map();
  document.addEventListener("keydown", (e) => {
    if (!etat.m || e.metaKey) return;
    const code = traduit(e);
    if (code[2]) e.preventDefault();
    if (e.repeat) return;  // a held key acts once, when it is let go
    enfoncees.set(e.code || e.key, code);
  });
  document.addEventListener("keyup", (e) => {
    if (!etat.m || e.metaKey) return;
    e.preventDefault();
    const cle = e.code || e.key;
    // A release without its press acts as it is.
    const code = enfoncees.get(cle) || traduit(e);
    enfoncees.delete(cle);
    evenement("tabrelle_keyup", code[0], code[1]);
  });
  // The clipboard is read only on a paste, from the paste itself.
  document.addEventListener("paste", (e) => {
    if (!etat.m) return;
    e.preventDefault();
    const reponse = colle(e.clipboardData ? e.clipboardData.getData("text/plain") : "");
    if (reponse !== null) montre(reponse);
  });
}
