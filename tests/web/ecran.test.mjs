// The page on every screen: the hint and the history beside the calculator and never over a
// key, keys of a finger's size on phones in both orientations, the history closed by a tap.
import { test } from "node:test";
import assert from "node:assert/strict";
import { session, ouvre, clique, lit, tape, siteConstruit, seCoupent, dans, releveBoites } from "./outils.mjs";

const passe = !siteConstruit && "the site is not built (./scripts/web.sh build)";
const ouverte = session(passe);

// 1 + 2 = then 2 × ×: a constant formed, whose hint stands.
const versIndice = [25, 28, 26, 33, 26, 23, 23];

// What is on screen: the visible keys, the panels, the hint, the history and its button.
const releve = (page) => releveBoites(page,
  { indice: "indice", historique: "historique", ferme: "ferme-historique", lien: "a-propos" });

function verifie(vu, apart) {
  // The about link too stays off the keys; the hint and the history hide it.
  for (const a of [...apart, ...(vu.lien ? [vu.lien] : [])]) {
    assert.ok(a, "not shown");
    assert.ok(dans(a, vu.vue), `${a.id} off the screen: ${JSON.stringify(a)}`);
    for (const t of [...vu.touches, ...vu.panneaux])
      assert.ok(!seCoupent(a, t), `${a.id} covers ${t.id}: ${JSON.stringify([a, t])}`);
  }
  for (let i = 0; i < apart.length; ++i)
    for (let j = i + 1; j < apart.length; ++j)
      if (!(apart[i].id === "historique" && apart[j].id === "ferme-historique"))
        assert.ok(!seCoupent(apart[i], apart[j]), `${apart[i].id} over ${apart[j].id}`);
  for (const t of vu.touches) {
    assert.ok(dans(t, vu.vue), `key ${t.id} off the screen`);
    assert.ok(t.r - t.l >= 44 && t.b - t.t >= 44, `key ${t.id}: ${(t.r - t.l).toFixed(1)} × ${(t.b - t.t).toFixed(1)}`);
  }
}

const ecrans = [
  { width: 360, height: 640 }, { width: 640, height: 360 }, { width: 390, height: 844 },
  { width: 844, height: 390 }, { width: 740, height: 360 }, { width: 768, height: 1024 },
  { width: 1024, height: 768 }, { width: 1920, height: 1080 },
];

for (const v of ecrans) {
  test(`${v.width}×${v.height}: the hint and the history beside keys of 44 px, closed by a tap`, { skip: passe }, async () => {
    const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url, { ...v, hasTouch: true, isMobile: true });
    const debut = await releve(page);
    assert.ok(debut.lien, "no about link");
    verifie(debut, []);
    await clique(page, versIndice);
    assert.notEqual((await lit(page)).modele.Indice, "");
    const avant = await releve(page);
    verifie(avant, [avant.indice]);
    assert.equal(avant.lien, null, "the about link under the hint");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyH");
    await page.keyboard.up("Control");
    const ouvert = await releve(page);
    verifie(ouvert, [ouvert.indice, ouvert.historique, ouvert.ferme]);
    assert.match(await page.$eval("#historique", (h) => h.textContent), /1\+2 = 3/);
    await tape(page, "#ferme-historique");
    assert.equal((await lit(page)).modele.HistoriqueVisible, false);
    const ferme = await releve(page);
    assert.equal(ferme.historique, null);
    assert.equal(ferme.ferme, null);
    // The keys go back where they were.
    assert.deepEqual(ferme.touches, avant.touches);
    await page.close();
  });
}

test("at any screen size the hint's and the history's room is on the screen and off the keys", { skip: passe }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  const ecarts = await page.evaluate(() => {
    const { gabarit, plan } = window.tabrelle.ecran;
    const d = window.tabrelle.disposition(), m = window.tabrelle.modele();
    const g = gabarit(d, m.Touche, m.Etiquettes[d.Etiquettes.findIndex((e) => e.Name === "Aide")]);
    const boite = (b) => ({ l: b.left, t: b.top, r: b.left + b.width, b: b.top + b.height });
    const coupe = (a, b) => a.l < b.r - 0.01 && b.l < a.r - 0.01 && a.t < b.b - 0.01 && b.t < a.b - 0.01;
    const dans = (a, w, h) => a.l >= -0.01 && a.t >= -0.01 && a.r <= w + 0.01 && a.b <= h + 0.01;
    const ecarts = [];
    let vus = 0;
    for (let w = 200; w <= 2600; w += 37) {
      for (let h = 200; h <= 2600; h += 41) {
        for (const historique of [false, true]) {
          const p = plan(g, { largeur: w, hauteur: h }, historique);
          const k = p.zoom / g.T, f = boite(p.fenetre);
          const ici = `${w}×${h}${historique ? " with the history" : ""}`;
          if (!dans(f, w, h)) ecarts.push(`${ici}: the window is off the screen`);
          // The smallest screens leave no room at all: the window alone fills them.
          if (p.indice === p.fenetre) continue;
          ++vus;
          const cotes = [boite(p.indice), ...(historique ? [boite(p.historique)] : [])];
          if (historique && coupe(cotes[0], cotes[1])) ecarts.push(`${ici}: the hint over the history`);
          for (const c of cotes) {
            if (!dans(c, w, h) || c.r - c.l < 150 || c.b - c.t < 36) ecarts.push(`${ici}: ${JSON.stringify(c)}`);
            for (const r of [...m.Touche.filter((t) => t.Visible), ...d.Picture1]) {
              const q = p.decale(r);
              const t = { l: f.l + q.Left * k, t: f.t + q.Top * k, r: f.l + (q.Left + q.Width) * k, b: f.t + (q.Top + q.Height) * k };
              if (coupe(c, t)) { ecarts.push(`${ici}: over ${JSON.stringify(t)}`); break; }
            }
          }
        }
      }
    }
    return { ecarts, vus };
  });
  assert.ok(ecarts.vus > 5000, `only ${ecarts.vus} screens with room`);
  assert.deepEqual(ecarts.ecarts.slice(0, 10), []);
  await page.close();
});
