// Work files between the lab's rules compiled to WebAssembly (what the page's
// lab will use) and the desktop program, both ways: a work begun and answered
// in the module is written as sealed JSON that `hamming --report` takes as
// its own, and a changed copy it reports as changed (status 3); the
// desktop's sealed files are taken up by the module with their seal kept and
// written back as files the desktop still takes.
//
//   node test/lab_files.mjs --lab lab.js --hamming build/hamming --data tests/data
import { createRequire } from "node:module";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync, existsSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import assert from "node:assert/strict";

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
const HammingLab = createRequire(import.meta.url)(resolve(options.lab));
const lab = await HammingLab();
const hamming = resolve(options.hamming);
const folder = mkdtempSync(join(tmpdir(), "hamming-lab-files-"));

let failures = 0;
const check = (name, body) => {
  try {
    body();
    console.log(`ok   ${name}`);
  } catch (e) {
    ++failures;
    console.log(`FAIL ${name}\n${e.stack ?? e}`);
  }
};

// The desktop's report of a work file: its exit status, and the PDF.
const report = (file) => {
  const pdf = file.replace(/\.json$/, ".pdf");
  const run = spawnSync(hamming, ["--report", file, "--output", pdf], {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen", LANGUAGE: "ru", LANG: "ru_RU.UTF-8" },
    encoding: "utf8",
  });
  return { status: run.status, pdf: existsSync(pdf) ? readFileSync(pdf) : null, stderr: run.stderr };
};

// A work answered to its end: every part's first try all zeros, its second
// (where it has one) all ones, so that marks of every kind occur.
function answerThrough(work, when) {
  let t = when;
  for (let guard = 0; work.current() !== "" && guard < 40; ++guard) {
    const part = work.current();
    const tried = work.mark(part) === "try again";
    const values = Array(work.values(part)).fill(tried ? Math.min(1, work.largest(part)) : 0).join(",");
    assert.equal(work.answer(part, values, (t += 61_000), -180), true, `${part}: ${values}`);
  }
  assert.equal(work.current(), "", "the lab is over");
}

check("a work made here is the desktop's own: its report, status 0", () => {
  const work = new lab.LabSession();
  assert.equal(work.start("Иванов Иван", "ИВТ-21", "ivanov@example.org", 7, Date.UTC(2026, 11, 15, 10), -180), true);
  assert.equal(work.current(), "check_bits");
  assert.equal(work.rightAnswer("check_bits"), "", "no answer before the part is finished");
  answerThrough(work, Date.UTC(2026, 11, 15, 10));
  assert.notEqual(work.rightAnswer("check_bits"), "");
  const file = join(folder, "page-made.json");
  writeFileSync(file, work.toJson());
  const r = report(file);
  assert.equal(r.status, 0, r.stderr);
  assert.equal(r.pdf?.subarray(0, 5).toString(), "%PDF-");
  // Taken up again here: the same work, its seal kept.
  const again = new lab.LabSession();
  assert.equal(again.open(readFileSync(file, "utf8")), "");
  assert.equal(again.seal(), "kept");
  assert.equal(again.score(), work.score());
  assert.equal(again.toJson(), work.toJson());
  work.delete();
  again.delete();
});

check("a work made here and changed by hand: the desktop reports it changed (status 3), the module refuses it", () => {
  const work = new lab.LabSession();
  work.start("Петров Пётр", "ИВТ-22", "", 12, Date.UTC(2026, 11, 15, 11), 0);
  answerThrough(work, Date.UTC(2026, 11, 15, 11));
  const changed = work.toJson().replace('"Петров Пётр"', '"Сидоров Пётр"');
  assert.notEqual(changed, work.toJson());
  const file = join(folder, "page-made-changed.json");
  writeFileSync(file, changed);
  assert.equal(report(file).status, 3);
  const taken = new lab.LabSession();
  assert.equal(taken.open(changed), "changed");
  assert.equal(taken.started(), false);
  work.delete();
  taken.delete();
});

check("the desktop's sealed files are taken up here, seal kept, and written back as the desktop's", () => {
  for (const name of ["lab-v2-before-core.json", "lab-v2-before-core-task1.json"]) {
    const text = readFileSync(join(options.data, name), "utf8");
    const work = new lab.LabSession();
    assert.equal(work.open(text), "", name);
    assert.equal(work.seal(), "kept", name);
    assert.equal(work.variant(), JSON.parse(text).variant, name);
    assert.equal(work.score(), JSON.parse(text).score, name);
    const file = join(folder, `back-${name}`);
    writeFileSync(file, work.toJson());
    const r = report(file);
    assert.equal(r.status, 0, `${name}: ${r.stderr}`);
    work.delete();
  }
});

rmSync(folder, { recursive: true, force: true });
if (failures) {
  console.log(`${failures} lab file check(s) failed`);
  process.exit(1);
}
console.log("all lab file checks passed");
