import assert from "node:assert/strict";
import {execFileSync, execSync, spawn, spawnSync} from "node:child_process";
import {once} from "node:events";
import {copyFileSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import test from "node:test";
import {setTimeout as sleep} from "node:timers/promises";

import {build, scratch, startDrive} from "./drive.mjs";

const program = join(build, "mistide");

/** Runs `file` where whatever it stores lands in a folder of the test's own. */
function assertRefusal(t, file, env, words, {args = [], cwd} = {}) {
  env = {XDG_DATA_HOME: scratch(t), ...env};
  const {status, stdout, stderr} = spawnSync(file, args, {env, cwd, encoding: "utf8", timeout: 20e3});
  assert.notEqual(status, 0);
  assert.equal(stdout, "");
  assert.match(stderr, words);
  assert.equal(stderr.trim().split("\n").length, 1);
}

async function startDisplay(t) {
  const server = spawn("Xvfb", ["-displayfd", "1", "-screen", "0", "1600x1100x24"]);
  t.after(() => server.kill());
  return ":" + String(await once(server.stdout, "data")).trim();
}

/** The root mean square difference of two pictures, from 0 to 1. */
function difference(one, other) {
  const {stderr} = spawnSync("compare", ["-metric", "RMSE", one, other, "null:"], {encoding: "utf8"});
  return Number(stderr.match(/\((.*)\)/)[1]);
}

test("without a display, graphics or a whole package the programs say so in one line", async t => {
  const {PATH} = process.env;
  assertRefusal(t, "make", {PATH}, /no display.*make web/, {args: ["play"], cwd: join(build, "..")});
  assertRefusal(t, program, {}, /no display.*make web/);
  assertRefusal(t, program, {SDL_VIDEODRIVER: "offscreen"}, /no display/);
  assertRefusal(t, program, {DISPLAY: await startDisplay(t), LIBGL_DRIVERS_PATH: "/none"}, /no usable graphics/);
  for (const name of ["mistide", "drive"]) {
    const folder = scratch(t);
    copyFileSync(join(build, name), join(folder, name));
    assertRefusal(t, join(folder, name), {}, /package .* is missing/);
    writeFileSync(join(folder, "mistide.pak"), "MISTIDE1 and then rubbish");
    assertRefusal(t, join(folder, name), {}, /package .* is damaged/);
  }
});

for (const [sound, driver] of [["a sound device", "dummy"], ["none", "absent"]]) {
  test(`real clicks reach the title that drive draws, with ${sound}`, async t => {
    const folder = scratch(t);
    const env = {...process.env, DISPLAY: await startDisplay(t), XDG_DATA_HOME: folder, SDL_AUDIODRIVER: driver};
    const game = spawn(program, {env, stdio: "ignore"});
    t.after(() => game.kill("SIGKILL"));
    const xdotool = (...words) => execFileSync("xdotool", words.map(String), {env, encoding: "utf8", timeout: 60e3}).trim();
    const window = xdotool("search", "--sync", "--onlyvisible", "--pid", game.pid);

    const drive = startDrive(t);
    const [expected, seen] = [join(folder, "drive.png"), join(folder, "desktop.png")];
    // The mist drifts and the sea glints, so the two pictures are never quite the same.
    const waitToMatchDrive = async () => {
      await drive(`shot ${expected}`);
      for (let attempt = 0; attempt < 60; ++attempt) {
        execSync(`xwd -silent -id ${window} | convert xwd:- ${seen}`, {env});
        if (difference(expected, seen) < 0.02) return;
        await sleep(500);
      }
      assert.fail(`the window differs from drive's picture by ${difference(expected, seen)}`);
    };

    for (const button of ["b_startGame", "b_know"]) {
      await waitToMatchDrive();
      const {x, y} = await drive(`where ${button}`);
      xdotool("mousemove", "--window", window, Math.round(2 * x), Math.round(2 * y), "click", 1);
      await drive(`tap ${button}`);
    }
    await drive("frames 100");
    assert.equal((await drive("state")).scene, 1);
    await waitToMatchDrive();

    game.kill("SIGTERM");
    assert.deepEqual(await once(game, "exit"), [0, null]);
  });
}
