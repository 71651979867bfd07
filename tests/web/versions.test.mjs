// Updates: a returning visitor gets the new version, from the network even where the browser's
// HTTP cache still holds the old files; the page says a new version waits, and takes it at its
// next start.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { serveur, session, site, siteConstruit } from "./outils.mjs";

const passe = !siteConstruit && "the site is not built (./scripts/web.sh build)";
const ouverte = session(passe);

// A second version of the built site: the page marked, the service worker's name changed, as
// a new build changes them.
function deuxiemeVersion(dossier) {
  fs.cpSync(site, dossier, { recursive: true });
  const index = path.join(dossier, "index.html"), sw = path.join(dossier, "sw.js");
  fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace('<html lang="fr">', '<html lang="fr" data-version="2">'));
  const texte = fs.readFileSync(sw, "utf8");
  assert.match(texte, /const CACHE = "tabrelle-[0-9a-f]+";/);
  fs.writeFileSync(sw, texte.replace(/const CACHE = "tabrelle-([0-9a-f]+)";/, 'const CACHE = "tabrelle-$1-2";'));
}

const pret = (page) => page.waitForFunction(() => document.documentElement.dataset.pret === "1", { timeout: 30000 });
// What the page and its service worker are at, for a step that waits too long.
const etat = (page) => page.evaluate(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return JSON.stringify({ version: document.documentElement.dataset.version || "1",
    indice: document.getElementById("indice").textContent, attente: Boolean(r && r.waiting), caches: await caches.keys() });
}).catch((e) => e.message);
const attend = (page, etape, promesse) => promesse.catch(async (e) => { throw new Error(`${etape}: ${e.message} ${await etat(page)}`); });
const version = (page) => page.evaluate(() => document.documentElement.dataset.version || "1");

test("a returning visitor is told of the second version, then gets it at the next start", { skip: passe, timeout: 120000 }, async () => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "tabrelle-versions-"));
  const deux = path.join(tmp, "deux");
  deuxiemeVersion(deux);
  // Files the browser may keep a day without asking: only a fetch that bypasses its cache
  // sees the second version.
  const s = await serveur({ entetes: { "Cache-Control": "max-age=86400" } });
  const contexte = await ouverte.navigateur.browser.createBrowserContext();
  try {
    const page = await contexte.newPage();
    await page.goto(s.url);
    await pret(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    assert.equal(await version(page), "1");

    s.deploie(deux);
    // Back the next day: the first version still starts, and finds the second.
    await page.reload();
    await pret(page);
    assert.equal(await version(page), "1");
    await attend(page, "the notice", page.waitForFunction(() => !document.getElementById("indice").hidden &&
      document.getElementById("indice").textContent.startsWith("Nouvelle version"), { timeout: 30000 }));
    assert.match(await page.$eval("#annonce", (a) => a.textContent), /^Nouvelle version de Tabrelle prête/);

    // The next start takes it, with its own files: the page closed, the calculator opened again.
    await page.close();
    const suivante = await contexte.newPage();
    await suivante.goto(s.url);
    await attend(suivante, "the second version", suivante.waitForFunction(() => document.documentElement.dataset.version === "2" &&
      document.documentElement.dataset.pret === "1", { timeout: 30000 }));
    const caches = await suivante.evaluate(() => window.caches.keys());
    assert.equal(caches.length, 1);
    assert.match(caches[0], /-2$/);
    assert.equal(await suivante.$eval("#indice", (e) => e.hidden), true);
  } finally {
    await contexte.close();
    await s.fermer();
    fs.rmSync(tmp, { recursive: true, force: true });
  }
});
