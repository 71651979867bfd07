// @ts-check
// The keyboard and the clipboard's paste, turned into the logic's events.
import { etat, appel } from "./module.js";

/** @typedef {import("./controles.js").Evenement} Evenement */

/** @param {KeyboardEvent} e */
function bits(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
}

/** @param {Evenement} evenement what a key or a paste sends to the logic */
export function ecoute(evenement) {
  // The session pairs each release with its press by KeyboardEvent.code.
  document.addEventListener("keydown", (e) => {
    if (!etat.m || e.metaKey) return;
    if (appel("tabrelle_traduit", e.key, e.code, bits(e)) === "1") e.preventDefault();
    evenement("tabrelle_appui", e.key, e.code, bits(e), e.repeat ? 1 : 0);
  });
  document.addEventListener("keyup", (e) => {
    if (!etat.m || e.metaKey) return;
    e.preventDefault();
    evenement("tabrelle_lache", e.key, e.code, bits(e));
  });
  // The clipboard is read only on a paste, from the paste itself.
  document.addEventListener("paste", (e) => {
    if (!etat.m) return;
    e.preventDefault();
    evenement("tabrelle_colle", e.clipboardData ? e.clipboardData.getData("text/plain") : "");
  });
}
