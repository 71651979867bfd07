// The exact value in the page: run() answers `exact` as the runner does; the button « Valeur
// exacte » and F show the panel beside the calculator, never over a key, the fraction stacked
// and the period overlined; it is remembered at the next visit.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import {
  session, ouvre, prete, clique, lit, siteConstruit, tape, runnerNatif, natif, seCoupent, dans, releveBoites,
} from "./outils.mjs";

const passe = !siteConstruit && "the site is not built (./scripts/web.sh build)";
const ouverte = session(passe);

// A page whose browser remembers no panel shown.
async function ouvreSansReglage(v) {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url, v);
  await page.evaluate(() => localStorage.clear());
  await page.reload({ waitUntil: "load" });
  await prete(page);
  return page;
}

// 3/4+5/6 ENT, in key indices.
const fractions = [27, 24, 20, 28, 21, 24, 22, 33];

const script = [
  "paste 3/4+5/6=", "exact", "paste 0,1+0,2=", "exact", "paste 360=", "exact", "paste -27=",
  "exact", "paste 17/5", "exact", "paste =", "exact", "paste 1/3=", "key 0", "key 4", "key 2",
  "paste *3=", "exact", "paste 5/0=", "exact", "key 4", "paste 2*p", "exact",
].join("\n") + "\n";

test("run answers exact with the runner's bytes", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  const r = await page.evaluate((s) => window.tabrelle.run(s), script);
  assert.equal(r.status, 0);
  const lignes = r.stdout.trimEnd().split("\n").map((l) => JSON.parse(l));
  assert.deepEqual(lignes[0], { Exacte: true, Numerateur: "19", Denominateur: "12", Decimale: "1,58(3)",
    Facteurs: "", Quotient: "", Reste: "", PGCD: "" });
  assert.equal(lignes[1].Numerateur + "/" + lignes[1].Denominateur, "3/10");
  assert.equal(lignes[2].Facteurs, "2^3*3^2*5");
  assert.equal(lignes[3].Facteurs, "-3^3");
  assert.deepEqual([lignes[4].Numerateur, lignes[4].Quotient, lignes[4].Reste], ["5", "3", "2"]);
  assert.deepEqual([lignes[5].Numerateur, lignes[5].Denominateur, lignes[5].PGCD], ["17", "5", "1"]);
  assert.equal(lignes[6].Numerateur, "1");
  assert.equal(lignes[7].Exacte, false);
  assert.equal(lignes[8].Exacte, false);
  if (fs.existsSync(runnerNatif))
    assert.equal(r.stdout, natif(script).stdout);
  await page.close();
});

// The panel and the button, their boxes, and every key's and panel's.
const releve = (page) => releveBoites(page, {
  exacte: "valeur-exacte", bouton: "bouton-valeur-exacte", indice: "indice", historique: "historique",
});

// `taille`: the keys keep a finger's size (with one panel beside them; with two, a small
// screen makes them smaller).
function aPart(vu, boites, taille = true) {
  for (const a of boites) {
    assert.ok(a, "not shown");
    assert.ok(dans(a, vu.vue), `${a.id} off the screen: ${JSON.stringify(a)}`);
    for (const t of [...vu.touches, ...vu.panneaux])
      assert.ok(!seCoupent(a, t), `${a.id} covers ${t.id}: ${JSON.stringify([a, t])}`);
  }
  if (taille)
    for (const t of vu.touches) assert.ok(t.r - t.l >= 44 && t.b - t.t >= 44, `key ${t.id} too small`);
}

const ecrans = [
  { width: 360, height: 640, hasTouch: true, isMobile: true }, { width: 640, height: 360, hasTouch: true, isMobile: true },
  { width: 768, height: 1024, hasTouch: true, isMobile: true }, { width: 1280, height: 800 },
];

for (const v of ecrans) {
  test(`${v.width}×${v.height}: the button shows the exact value beside the keys`, { skip: passe }, async () => {
    const page = await ouvreSansReglage(v);
    await clique(page, fractions);
    const ferme = await releve(page);
    assert.equal(ferme.exacte, null);
    aPart(ferme, [ferme.bouton]);
    await tape(page, "#bouton-valeur-exacte");
    const ouvert = await releve(page);
    aPart(ouvert, [ouvert.bouton, ouvert.exacte]);
    assert.ok(!seCoupent(ouvert.exacte, ouvert.bouton));
    const vu = await page.evaluate(() => {
      const p = document.getElementById("valeur-exacte");
      return {
        numerateur: p.querySelector(".numerateur").textContent,
        denominateur: p.querySelector(".denominateur").textContent,
        periode: p.querySelector(".periode").textContent,
        barre: getComputedStyle(p.querySelector(".periode")).textDecorationLine,
        lu: p.querySelector(".pour-lecteur").textContent,
        presse: document.getElementById("bouton-valeur-exacte").getAttribute("aria-pressed"),
      };
    });
    assert.deepEqual(vu, { numerateur: "19", denominateur: "12", periode: "3", barre: "overline",
      lu: "19/12 ; 1,58(3)", presse: "true" });
    // With the history too, none over another.
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyH");
    await page.keyboard.up("Control");
    const deux = await releve(page);
    aPart(deux, [deux.exacte, deux.historique], false);
    assert.ok(!seCoupent(deux.exacte, deux.historique), "the panel over the history");
    await page.close();
  });
}

test("F shows and hides it, and the next visit finds it as it was left", { skip: passe }, async () => {
  const page = await ouvreSansReglage();
  await page.keyboard.press("KeyF");
  assert.equal((await lit(page)).modele.ValeurExacteVisible, true);
  assert.equal((await lit(page)).modele.Sequence, "", "F is no key of the calculator");
  await page.reload({ waitUntil: "load" });
  await prete(page);
  assert.equal(await page.$eval("#valeur-exacte", (p) => p.hidden), false);
  await clique(page, [26, 24, 27]);
  assert.match(await page.$eval("#valeur-exacte", (p) => p.textContent), /2\/3 est irréductible/);
  await page.keyboard.press("KeyF");
  assert.equal(await page.$eval("#valeur-exacte", (p) => p.hidden), true);
  await page.close();
});
