// @ts-check
// What the tests read from the page beside what it shows, loaded by them alone (outils.mjs
// serves it under essais/ and adds it once the page is ready).
import { etat } from "/module.js";
import { ecrites } from "/peinture.js";
import { gabarit, plan } from "/ecran.js";

Object.assign(/** @type {any} */ (window).tabrelle, {
  modele: () => etat.modele,
  ecrites: () => ({ ...ecrites }),
  disposition: () => etat.d,
  plan: () => etat.plan,
  ecran: { gabarit, plan },
});
