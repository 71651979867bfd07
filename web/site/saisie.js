// @ts-check
// The keyboard and the clipboard's paste, turned into the logic's events.
import { etat, appel } from "./module.js";

/** @typedef {import("./controles.js").Evenement} Evenement */

/** @param {KeyboardEvent} e */
function bits(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

/**
 * [KeyCode, Shift, whether the key is the page's rather than the browser's].
 * @param {KeyboardEvent} e
 */
function traduit(e) {
  return appel("tabrelle_traduit", e.key, e.code, bits(e)).split(" ").map(Number);
}

/** @param {Evenement} evenement what a key or a paste sends to the logic */
export function ecoute(evenement) {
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
    evenement("tabrelle_colle", e.clipboardData ? e.clipboardData.getData("text/plain") : "");
  });
}
