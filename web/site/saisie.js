// @ts-check
// The keyboard and the clipboard's paste, turned into the logic's events.
import { etat, appel, colle } from "./module.js";

/** @typedef {import("./controles.js").Evenement} Evenement */

/** @param {KeyboardEvent} e */
function bits(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

// Longer than any key's name: an event made up by a script is cut to it, so that a name
// goes to the module on its stack at a bounded size.
const LongueurMaxNom = 64;

/**
 * KeyboardEvent.key and .code, bounded.
 * @param {KeyboardEvent} e
 */
const noms = (e) => [String(e.key).slice(0, LongueurMaxNom), String(e.code).slice(0, LongueurMaxNom)];

/**
 * @param {Evenement} evenement what a key sends to the logic
 * @param {(reponse: string) => unknown} montre shows the logic's answer to a key or a paste
 */
export function ecoute(evenement, montre) {
  // The session pairs each release with its press by KeyboardEvent.code.
  document.addEventListener("keydown", (e) => {
    if (!etat.m || e.metaKey) return;
    // One call: whether the page takes the key from the browser, then the model.
    const reponse = appel("tabrelle_presse", ...noms(e), bits(e), e.repeat ? 1 : 0);
    if (reponse[0] === "1") e.preventDefault();
    montre(reponse.slice(1));
  });
  document.addEventListener("keyup", (e) => {
    if (!etat.m || e.metaKey) return;
    e.preventDefault();
    evenement("tabrelle_lache", ...noms(e), bits(e));
  });
  // The clipboard is read only on a paste, from the paste itself.
  document.addEventListener("paste", (e) => {
    if (!etat.m) return;
    e.preventDefault();
    const reponse = colle(e.clipboardData ? e.clipboardData.getData("text/plain") : "");
    if (reponse !== null) montre(reponse);
  });
}
