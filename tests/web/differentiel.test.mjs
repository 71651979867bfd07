// The runner in the page against the native tabrelle-script: the project's scripts, the
// fuzzer's action corpus as scripts, and random scripts of a fixed seed give the same output
// and status. Doubles may differ in their last bits (the browser's libm), every text exactly.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { session, ouvre, natif, racine, siteConstruit, runnerNatif } from "./outils.mjs";

const passe = (!siteConstruit && "the site is not built (./scripts/web.sh build)") ||
  (!fs.existsSync(runnerNatif) && `no native runner at ${runnerNatif}`);
const UlpsPermis = 4;

function fichiers(dossier) {
  return fs.readdirSync(dossier, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dossier, e.name);
    return e.isDirectory() ? fichiers(p) : [p];
  });
}

// The fuzzer's actions (tests/reliability/actions.h) as runner commands; the few actions
// the runner has no command for (indices and codes out of its ranges) are left out.
function depuisActions(octets) {
  const lignes = [];
  let i = 0;
  const octet = () => (i < octets.length ? octets[i++] : undefined);
  const simple = (genre) => {
    const g = genre & 15;
    if (g <= 8) {
      const k = octet();
      if (k === undefined) return undefined;
      return k < 252 ? `key ${k % 36}` : null;
    }
    if (g <= 11) {
      const code = octet(), mod = octet();
      if (code === undefined || mod === undefined) return undefined;
      return mod & 0x80 ? null : `keyup ${code} ${mod & 7}`;
    }
    if (g === 12 || g === 13) {
      const n = octet();
      if (n === undefined) return undefined;
      return g === 12 ? `label ${n % 3}` : `picture ${n % 2}`;
    }
    return "aide";
  };
  for (;;) {
    const genre = octet();
    if (genre === undefined) break;
    let fois = 1, a;
    if ((genre & 15) === 15) {
      const n = octet(), suivant = octet();
      if (n === undefined || suivant === undefined) break;
      fois = (n % 16) + 2;
      a = simple(suivant);
    } else {
      a = simple(genre);
    }
    if (a === undefined) break;
    if (a === null) continue;
    for (let k = 0; k < fois; ++k) lignes.push(a);
    if (lignes.length % 7 === 0) lignes.push("dump");
  }
  lignes.push("dump");
  return lignes.join("\n") + "\n";
}

// A small generator of a fixed seed (mulberry32).
function hasard(graine) {
  let a = graine >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const codes = [13, 8, 27, 33, 34, 112, 65, 67, 68, 71, 77, 79, 80, 82, 83, 84, 85, 88, 96, 97, 105,
  106, 107, 109, 110, 111, 187, 188, 190, 191, 219, 220, 48, 49, 50, 53, 54, 57, 255];

function scriptAleatoire(r) {
  const n = 5 + Math.floor(r() * 80);
  const lignes = [];
  for (let i = 0; i < n; ++i) {
    const x = r();
    // Now and then a line the runner must refuse as the native one does.
    if (x < 0.004) lignes.push(["key \xff", "key 1\x00", "key\x00 2", "label \xc3"][Math.floor(r() * 4)]);
    if (x < 0.72) lignes.push(`key ${Math.floor(r() * 36)}`);
    else if (x < 0.86) lignes.push(`keyup ${codes[Math.floor(r() * codes.length)]} ${Math.floor(r() * 8)}`);
    else if (x < 0.9) lignes.push(`label ${Math.floor(r() * 3)}`);
    else if (x < 0.92) lignes.push(`picture ${Math.floor(r() * 2)}`);
    else if (x < 0.93) lignes.push("aide");
    else lignes.push(r() < 0.5 ? "dump" : `  # note ${i}`);
  }
  lignes.push("dump");
  if (r() < 0.1) lignes.push(["key 36", "keyup 13", "bonjour", "label -1"][Math.floor(r() * 4)], "dump");
  return lignes.join("\n") + "\n";
}

// Long calculations typed as a pupil would, which scroll the sequence: the widths of the texts
// decide where it starts. The scroll keys and ← now and then.
const frappe = [15, 16, 17, 20, 21, 22, 25, 26, 27, 30, 31, 28, 29, 23, 24, 18, 19, 7, 8, 9, 5, 10, 6, 11, 12];
function scriptLong(r) {
  const n = 60 + Math.floor(r() * 160);
  const lignes = [];
  for (let i = 0; i < n; ++i) {
    const x = r();
    lignes.push(x < 0.04 ? "key 34" : x < 0.08 ? "key 35" : x < 0.11 ? "key 3" : `key ${frappe[Math.floor(r() * frappe.length)]}`);
    if (i % 4 === 3) lignes.push("dump");
  }
  lignes.push("key 33", "dump");
  return lignes.join("\n") + "\n";
}

// Distance in units in the last place between two doubles of the same sign.
function ulps(a, b) {
  const f = new Float64Array([a, b]);
  const i = new BigInt64Array(f.buffer);
  if (Math.sign(a) !== Math.sign(b)) return a === b ? 0 : Infinity;
  const d = i[0] - i[1];
  return Number(d < 0n ? -d : d);
}

// The first difference between two parsed dumps, or null.
function ecart(a, b, chemin = "") {
  if (typeof a === "number" && typeof b === "number")
    return a === b || ulps(a, b) <= UlpsPermis ? null : `${chemin}: ${a} != ${b}`;
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null))
    return `${chemin}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`;
  if (a === null || typeof a !== "object") return a === b ? null : `${chemin}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`;
  const cles = new Set([...Object.keys(a), ...Object.keys(b)]);
  for (const k of cles) {
    const e = ecart(a[k], b[k], `${chemin}.${k}`);
    if (e) return e;
  }
  return null;
}

// Compares the runner's outputs: status and errors exactly, the dump lines as JSON.
export function compare(web, nat) {
  if (web.status !== nat.status) return `status ${web.status} != ${nat.status}`;
  if (web.stderr !== nat.stderr) return `stderr ${JSON.stringify(web.stderr)} != ${JSON.stringify(nat.stderr)}`;
  const lw = web.stdout.split("\n"), ln = nat.stdout.split("\n");
  if (lw.length !== ln.length) return `${lw.length} lines != ${ln.length}`;
  for (let i = 0; i < lw.length; ++i) {
    if (lw[i] === ln[i]) continue;
    const e = ecart(JSON.parse(lw[i]), JSON.parse(ln[i]), `line ${i + 1}`);
    if (e) return e;
  }
  return null;
}

function scripts() {
  const liste = [];
  for (const f of fichiers(path.join(racine, "fuzz/corpus/script")).sort())
    liste.push({ nom: path.relative(racine, f), texte: fs.readFileSync(f, "latin1") });
  for (const f of fichiers(path.join(racine, "fuzz/corpus/actions")).sort())
    liste.push({ nom: path.relative(racine, f), texte: depuisActions(fs.readFileSync(f)) });
  const r = hasard(14);
  for (let i = 0; i < 400; ++i) liste.push({ nom: `random ${i}`, texte: scriptAleatoire(r) });
  for (let i = 0; i < 100; ++i) liste.push({ nom: `long ${i}`, texte: scriptLong(r) });
  return liste;
}

const ouverte = session(passe);

test("window.tabrelle.run gives tabrelle-script's output", { skip: passe, timeout: 240000 }, async () => {
  const liste = scripts();
  const page = await ouvre(ouverte.navigateur.browser, ouverte.serveur.url);
  // The scripts' bytes go in as they are: the corpus holds invalid UTF-8 too.
  // The scripts' bytes go in as they are: some hold a NUL or invalid UTF-8.
  const web = await page.evaluate(async (octets) => {
    const sorties = [];
    for (const o of octets) sorties.push(await window.tabrelle.run(new Uint8Array(o)));
    return sorties;
  }, liste.map((l) => [...Buffer.from(l.texte, "latin1")]));
  const ecarts = [];
  let dumps = 0, exacts = 0, defilees = 0;
  liste.forEach((l, i) => {
    const n = natif(Buffer.from(l.texte, "latin1"));
    const lignes = n.stdout.split("\n").filter(Boolean);
    dumps += lignes.length;
    // The widths matter once the sequence scrolls.
    defilees += lignes.filter((d) => JSON.parse(d).DebutAffichage > 1).length;
    if (web[i].stdout === n.stdout && web[i].stderr === n.stderr && web[i].status === n.status) ++exacts;
    const e = compare(web[i], n);
    if (e) ecarts.push(`${l.nom}: ${e}`);
  });
  console.log(`${liste.length} scripts, ${dumps} dumps (${defilees} scrolled); ${exacts} byte for byte, ${liste.length - exacts - ecarts.length} within ${UlpsPermis} ulps, ${ecarts.length} different`);
  assert.deepEqual(ecarts.slice(0, 20), []);
  await page.close();
});
