// @ts-check
// What the page tells besides the picture: the live regions a screen reader reads, the hint,
// the history and the clipboard when the calculator copies.
import { fenetre } from "./controles.js";

/** @typedef {import("./module.js").Modele} Modele */

const statut = /** @type {HTMLElement} */ (document.getElementById("valeur"));
const annonceur = /** @type {HTMLElement} */ (document.getElementById("annonce"));
const historique = /** @type {HTMLElement} */ (document.getElementById("historique"));
const indice = /** @type {HTMLElement} */ (document.getElementById("indice"));

/** @param {string} texte the result shown at start-up, not announced */
export function valeurDeDepart(texte) {
  statut.textContent = texte;
}

/**
 * Tells what changed from the model avant (null at start-up) to n.
 * @param {Modele} n
 * @param {Modele | null} avant
 */
export function annonce(n, avant) {
  // A repeated result is announced too: the live region must see a change.
  const texte = n.Valeur;
  statut.textContent = statut.textContent === texte ? texte + "\u00a0" : texte;
  // What the desktop says after the event, in its words, then the hint when the logic shows it
  // anew (a new refusal, a key under the lock, a paste stopped). Said in one go, as the
  // window's announcer joins them.
  const dit = [...n.Annonces];
  if (n.IndiceNouveau) dit.push(n.Indice);
  if (dit.length) {
    const texte = dit.join(". ");
    annonceur.textContent = annonceur.textContent === texte ? texte + "\u00a0" : texte;
  }
  if (fenetre.title !== (n.Indice || "")) fenetre.title = n.Indice || "";
  // Shown while it stands, as the window shows it beside itself; spoken above already.
  if (indice.textContent !== n.Indice) indice.textContent = n.Indice;
  if (indice.hidden !== !n.Indice) indice.hidden = !n.Indice;
  // The clipboard is written only when the calculator copies (Ctrl+C, Ctrl+Shift+C).
  if (avant && avant.ClipboardWrites !== n.ClipboardWrites && navigator.clipboard)
    navigator.clipboard.writeText(n.Clipboard || "").catch(() => {});
  if (avant && avant.CopiesTableur !== n.CopiesTableur && navigator.clipboard)
    navigator.clipboard.writeText(n.CopieTableur).catch(() => {});
  if (historique.hidden !== !n.HistoriqueVisible) historique.hidden = !n.HistoriqueVisible;
  if (n.HistoriqueVisible) {
    const lignes = n.Historique.join("\n");
    if (historique.textContent !== lignes) historique.textContent = lignes;
  }
}
