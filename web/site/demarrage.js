// @ts-check
// The page: builds the controls from the logic's layout, turns clicks and keys into the
// logic's events and paints the model it returns. It decides nothing the logic decides.
import { etat, appel, charge, pret, marquePret, run } from "./module.js";
import { construit, police } from "./controles.js";
import { peint, dimensionne } from "./peinture.js";
import { annonce, valeurDeDepart } from "./annonces.js";
import { ecoute } from "./saisie.js";

/** @typedef {import("./module.js").Modele} Modele */

/**
 * Sends an event to the logic and shows its answer.
 * @param {string} nom
 * @param {...(string|number)} args
 * @returns {Modele}
 */
function evenement(nom, ...args) {
  const avant = etat.modele;
  const n = JSON.parse(appel(nom, ...args));
  peint(n, avant);
  annonce(n, avant);
  return n;
}

/** @type {any} */ (window).tabrelle = { pret, run };

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});

await charge();
const d = etat.d;
// The fonts are there before the first paint (the widths come from the logic's tables).
const polices = new Set([...d.Etiquettes, ...d.Touche].map((e) => police(e.Font, 1)));
for (const f of ["Liberation Sans", "Liberation Serif", "DejaVu Sans", "Comic Neue"])
  for (const s of ["", "bold ", "italic ", "bold italic "]) polices.add(`${s}16px "${f}"`);
await Promise.all([...polices].map((p) => document.fonts.load(p).catch(() => {})));
construit(evenement);
ecoute(evenement);
window.addEventListener("resize", () => dimensionne());
const n = JSON.parse(appel("tabrelle_demarre"));
dimensionne();
peint(n, null);
valeurDeDepart(n.Valeur);
performance.mark("tabrelle-pret");
document.documentElement.dataset.pret = "1";
marquePret();
