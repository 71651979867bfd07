// @ts-check
// What the tests read from the page beside what it shows, loaded by them alone (outils.mjs
// serves it under essais/ and adds it once the page is ready).
import { etat } from "/module.js";
import { ecrites } from "/peinture.js";
import { gabarit, plan } from "/ecran.js";

Object.assign(/** @type {any} */ (window).tabrelle, {
  modele: () => etat.modele,
  // The logic's whole model as it stands, past the answers that leave parts out.
  modeleEntier: () => JSON.parse(etat.m.ccall("tabrelle_modele", "string", [], [])),
  ecrites: () => ({ ...ecrites }),
  disposition: () => etat.d,
  plan: () => etat.plan,
  ecran: { gabarit, plan },
});
