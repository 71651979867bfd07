// What the page hands to the logic, at any size: a paste is measured before it goes over, a
// NUL is a character like another, and the runner answers a huge output or says why.
import { test } from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import { session, ouvre, lit, clique, siteConstruit, runnerNatif } from "./outils.mjs";

const passe = !siteConstruit && "the site is not built (./scripts/web.sh build)";
const ouverte = session(passe);

// A paste as the browser delivers it, of a text made in the page (two million characters do
// not cross the test's connection cheaply).
async function colle(page, fabrique) {
  await page.evaluate((source) => {
    const texte = new Function(`return ${source}`)();
    const donnees = new DataTransfer();
    donnees.setData("text/plain", texte);
    // Chromium takes the data as clipboardData, Firefox as dataType and data.
    document.dispatchEvent(new ClipboardEvent("paste", {
      clipboardData: donnees, dataType: "text/plain", data: texte, bubbles: true, cancelable: true }));
  }, fabrique);
}

const collages = [
  { nom: "two million characters", texte: `"7".repeat(2000000)`, sequence: "", indice: /^Texte trop long pour être collé/ },
  { nom: "a thousand and one, cut inside an emoji", texte: `"1".repeat(1000) + "\\u{1F600}"`, sequence: "", indice: /^Texte trop long/ },
  { nom: "a NUL stops the paste where it stands", texte: `"2+\\u0000" + "3"`, sequence: "2+", indice: /^Collage arrêté/ },
  { nom: "a thousand characters are typed", texte: `" ".repeat(996) + "12+3"`, sequence: "12+3", indice: null },
];

for (const c of collages) {
  test(`paste: ${c.nom}, then 2+3×4= shows 14`, { skip: passe }, async () => {
    const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
    await colle(page, c.texte);
    const apres = (await lit(page)).modele;
    assert.equal(apres.Sequence, c.sequence);
    if (c.indice) assert.match(apres.Indice, c.indice);
    else assert.equal(apres.Indice, "");
    assert.equal(await page.$eval("#indice", (e) => e.hidden), !c.indice);
    // The module is whole: the keys work on.
    await clique(page, [4, 26, 28, 27, 23, 20, 33]);
    assert.equal((await lit(page)).statut, "14");
    await page.close();
  });
}

const empreinte = (octets) => crypto.createHash("sha256").update(octets).digest("hex");

// The runner in the page over an output of `dumps` lines of the same state: its length, its
// digest and the rest, computed in the page.
async function runEnorme(page, dumps) {
  return page.evaluate(async (dumps) => {
    const r = await window.tabrelle.run("key 26\nkey 28\n".repeat(300) + "dump\n".repeat(dumps));
    const octets = new TextEncoder().encode(r.stdout);
    const hash = [...new Uint8Array(await crypto.subtle.digest("SHA-256", octets))]
      .map((b) => b.toString(16).padStart(2, "0")).join("");
    return { longueur: octets.length, hash, stderr: r.stderr, status: r.status };
  }, dumps);
}

test("run answers hundreds of megabytes, and past its bound stops as a failed write does", { skip: passe || (!fs.existsSync(runnerNatif) && "no native runner"), timeout: 240000 }, async () => {
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  const script = (dumps) => "key 26\nkey 28\n".repeat(300) + "dump\n".repeat(dumps);
  const natif = spawnSync(runnerNatif, [], { input: script(1), maxBuffer: 1 << 20 });
  const ligne = natif.stdout;  // every dump of the script is this line
  const Borne = 256 * 1024 * 1024;
  const tiennent = Math.floor(Borne / ligne.length);
  // Under the bound: the whole output, as the native runner prints it.
  const sous = await runEnorme(page, tiennent);
  assert.deepEqual(sous, { longueur: tiennent * ligne.length, hash: empreinte(Buffer.concat(Array(tiennent).fill(ligne))), stderr: "", status: 0 });
  // One dump more: the dumps that fit, then the error line of the dump refused.
  const sur = await runEnorme(page, tiennent + 1);
  assert.deepEqual(sur, { longueur: sous.longueur, hash: sous.hash,
    stderr: `line ${600 + tiennent + 1}: cannot write the output: the page answers at most ${Borne} bytes\n`, status: 2 });
  // And the runner works on.
  const r = await page.evaluate(() => window.tabrelle.run("key 26\ndump\n"));
  assert.equal(r.status, 0);
  assert.equal(JSON.parse(r.stdout).Sequence, "2");
  await page.close();
});
