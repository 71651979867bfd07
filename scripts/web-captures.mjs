// Screenshots of the web edition at phone, tablet and desktop sizes, into docs/.
// Run after ./scripts/web.sh build and npm ci in tests/web:  node scripts/web-captures.mjs
import path from "node:path";

const racine = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..");
const outils = await import(path.join(racine, "tests/web/outils.mjs"));

const tailles = [
  { nom: "phone", width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { nom: "tablet", width: 820, height: 1180, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { nom: "desktop", width: 1280, height: 800, deviceScaleFactor: 1 },
];
// A calculation that scrolls, with a function and the approximation sign.
const calcul = [18, 26, 28, 27, 19, 23, 5, 26, 24, 7, 16, 20, 29, 25, 31, 21, 23, 10, 28, 17, 33];
// 1 + 2 = then 2 × ×: a constant formed, with its hint beside the calculator.
const indice = [25, 28, 26, 33, 26, 23, 23];
for (const t of tailles) t.touches = calcul;
// A phone upright and on its side, with the hint.
for (const [w, h] of [[360, 640], [640, 360]])
  tailles.push({ nom: `${w}x${h}`, width: w, height: h, deviceScaleFactor: 2, isMobile: true, hasTouch: true, touches: indice });

// The exact value's panel after 3/4+5/6 ENT, shown by its button, on a phone and a desktop.
const fractions = [27, 24, 20, 28, 21, 24, 22, 33];
tailles.push(
  { nom: "valeur-exacte-phone", width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    touches: fractions, exacte: true },
  { nom: "valeur-exacte-desktop", width: 1280, height: 800, deviceScaleFactor: 1, touches: fractions, exacte: true });

const s = await outils.serveur();
const { browser, fermer } = await outils.navigateur();
try {
  for (const t of tailles) {
    const page = await outils.ouvre(browser, s.url, t);
    // The panel as each picture asks, whatever an earlier one left remembered.
    const montre = await page.evaluate(() => window.tabrelle.modele().ValeurExacteVisible);
    if (montre !== Boolean(t.exacte)) await page.click("#bouton-valeur-exacte");
    await outils.clique(page, t.touches);
    const fichier = path.join(racine, `docs/web-${t.nom}.png`);
    await page.screenshot({ path: fichier });
    console.log(fichier);
    await page.close();
  }
} finally {
  await fermer();
  await s.fermer();
}
