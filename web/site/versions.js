// @ts-check
// The service worker that keeps the site for the offline starts, and its updates: a new
// version found while the page runs is announced, and taken at the next start.

export const TexteNouvelleVersion =
  "Nouvelle version de Tabrelle prête : elle s'ouvrira au prochain démarrage";

/**
 * At the start, before anything runs: a version waiting is asked to take over, and the page
 * starts again on it. The browser may hold it back while the old one has work (then it takes
 * over later, for the start after): the page goes on as it is, and resolves to false.
 * @returns {Promise<boolean>}
 */
export async function prendVersionEnAttente() {
  if (!("serviceWorker" in navigator) || !navigator.serviceWorker.controller) return false;
  /** @type {ServiceWorkerRegistration | undefined} */
  let enregistrement;
  try {
    enregistrement = await navigator.serviceWorker.getRegistration();
  } catch {
    return false;
  }
  const attente = enregistrement && enregistrement.waiting;
  if (!attente) return false;
  /** @type {Promise<boolean>} */
  const prise = new Promise((r) => {
    navigator.serviceWorker.addEventListener("controllerchange", () => r(true), { once: true });
    setTimeout(() => r(false), 3000);
  });
  attente.postMessage("prends");
  const prend = await prise;
  if (prend) location.reload();
  return prend;
}

/**
 * Registers the service worker; `annonce` is called once a new version waits.
 * @param {() => void} annonce
 */
export function enregistre(annonce) {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").then((enregistrement) => {
    // Only an update waits: the first version takes the page at once.
    const attend = () => { if (enregistrement.waiting && navigator.serviceWorker.controller) annonce(); };
    const suit = () => {
      const nouveau = enregistrement.installing;
      if (nouveau) nouveau.addEventListener("statechange", attend);
    };
    // The update the page's load started may be installing already, or done.
    attend();
    suit();
    enregistrement.addEventListener("updatefound", suit);
  }).catch(() => {});
}
