// @ts-check
// The page: builds the controls from the logic's layout, turns clicks and keys into the
// logic's events and paints the model it returns. It decides nothing the logic decides.
import { etat, appel, charge, pret, marquePret, run, modeleSuivant } from "./module.js";
import { construit, police } from "./controles.js";
import { peint, dimensionne } from "./peinture.js";
import { annonce, annonceVersion, ajusteIndice, ecouteHistorique, valeurDeDepart } from "./annonces.js";
import { ecoute } from "./saisie.js";
import { ecouteValeurExacte, montreValeurExacte, valeurExacteRetenue } from "./valeur_exacte.js";
import { enregistre, prendVersionEnAttente, TexteNouvelleVersion } from "./versions.js";

/** @typedef {import("./module.js").Modele} Modele */

/**
 * Shows the logic's answer to an event; an empty answer leaves everything as it is.
 * @param {string} reponse the model's JSON, without the parts that did not change
 */
function montre(reponse) {
  if (!reponse) return;
  const avant = etat.modele;
  const n = modeleSuivant(reponse, avant);
  // The history or the exact value shown or hidden takes or gives back its room beside the
  // calculator.
  const place = avant && (avant.HistoriqueVisible !== n.HistoriqueVisible ||
    avant.ValeurExacteVisible !== n.ValeurExacteVisible);
  if (place) {
    etat.modele = n;
    dimensionne(n);
  } else {
    peint(n, avant);
  }
  annonce(n);
  montreValeurExacte(n);
  if (place) ajusteIndice();
}

/**
 * Sends an event to the logic and shows its answer.
 * @param {string} nom
 * @param {...(string|number)} args
 */
const evenement = (nom, ...args) => montre(appel(nom, ...args));

/** @type {any} */ (window).tabrelle = { pret, run };

/** Builds the calculator and shows it. */
async function demarre() {
  enregistre(() => annonceVersion(TexteNouvelleVersion));
  await charge();
  const d = etat.d;
  // The fonts are there before the first paint (the widths come from the logic's tables).
  const polices = new Set([...d.Etiquettes, ...d.Touche].map((e) => police(e.Font, 1)));
  for (const f of ["Liberation Sans", "Liberation Serif", "DejaVu Sans", "Comic Neue"])
    for (const s of ["", "bold ", "italic ", "bold italic "]) polices.add(`${s}16px "${f}"`);
  await Promise.all([...polices].map((p) => document.fonts.load(p).catch(() => {})));
  construit(evenement);
  ecoute(evenement, montre);
  ecouteHistorique(evenement);
  ecouteValeurExacte(evenement);
  window.addEventListener("resize", () => {
    dimensionne(etat.modele);
    ajusteIndice();
  });
  let n = modeleSuivant(appel("tabrelle_demarre"), null);
  // The exact value's panel as the last visit left it.
  if (valeurExacteRetenue()) n = modeleSuivant(appel("tabrelle_choix_valeur_exacte", 1), n);
  dimensionne(n);
  montreValeurExacte(n);
  valeurDeDepart(n.Valeur);
  performance.mark("tabrelle-pret");
  document.documentElement.dataset.pret = "1";
  marquePret();
}

// A new version found at the last visit is taken first: the page then starts again on it.
if (!(await prendVersionEnAttente())) await demarre();
