// The browser package in real Chromium. Each page is played in step with `drive`, on the same seed:
// drive says where things are, and the two games must come out the same.

import assert from "node:assert/strict";
import {execSync} from "node:child_process";
import {once} from "node:events";
import {readFile, readdirSync, statSync} from "node:fs";
import {createServer} from "node:http";
import {basename, join} from "node:path";
import test, {after, before} from "node:test";

import {chromium} from "playwright-core";

import {build, scratch, startDrive} from "./drive.mjs";

const SEED = 7;
const PHONE = {isMobile: true, hasTouch: true, deviceScaleFactor: 1.5, userAgent: "Mozilla/5.0 (Linux; Android 13) Mobile"};
const TALK = {x: 600, y: 485};
const [IDLE, WAITS_FOR_CLICK] = [1, 1];
const folder = join(build, "web");
let server, browser, address;
// Set, the package comes in pieces, as over a slow line.
let slowly = false;

async function trickle(response, bytes) {
  response.setHeader("Content-Length", bytes.length);
  const pieces = 20;
  for (let piece = 0; piece < pieces; ++piece) {
    response.write(bytes.subarray(piece * bytes.length / pieces, (piece + 1) * bytes.length / pieces));
    await new Promise(done => setTimeout(done, 100));
  }
  response.end();
}

before(async () => {
  server = createServer((request, response) => {
    const name = basename(request.url) || "index.html";
    readFile(join(folder, name), (error, bytes) => {
      response.statusCode = error ? 404 : 200;
      if (slowly && name === "mistide.pak") trickle(response, bytes);
      else response.end(bytes);
    });
  }).listen(0, "127.0.0.1");
  await once(server, "listening");
  address = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? execSync("command -v chromium", {encoding: "utf8"}).trim(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
});

after(async () => {
  await browser.close();
  server.close();
});

/** Runs in the page: a fixed seed, frames on demand, and a count of the sounds that start. */
function takeControl(seed) {
  crypto.getRandomValues = array => array.fill(seed);
  const waiting = [];
  let now = 0;
  window.requestAnimationFrame = callback => waiting.push(callback);
  window.runFrames = (count, pause = 0) => {
    now += pause;
    // Only the last frame is worth the software renderer's time.
    const gl = WebGLRenderingContext.prototype;
    const {drawArrays, clear} = gl;
    Object.assign(gl, {drawArrays() {}, clear() {}});
    while (count-- > 0) {
      if (count === 0) Object.assign(gl, {drawArrays, clear});
      now += 1000 / 30;
      for (const callback of waiting.splice(0)) callback(now);
    }
    Object.assign(gl, {drawArrays, clear});
  };
  window.started = [];
  window.glides = [];  // The volumes that sounds were moved to as they played.
  const glide = AudioParam.prototype.setTargetAtTime;
  AudioParam.prototype.setTargetAtTime = function(value, ...rest) {
    glides.push(value);
    return glide.call(this, value, ...rest);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function(...when) {
    started.push({seconds: this.buffer.duration, loop: this.loop, state: this.context.state});
    start.apply(this, when);
  };
}

/** Runs in the page: a small portal that writes down its calls and keeps one cloud slot. */
function handOverStandIn() {
  window.calls = [];
  const noting = (...names) =>
      Object.fromEntries(names.map(name => [name, (...parameters) => calls.push([name, ...parameters])]));
  game.setService(noting("recomGame", "submitScore"));
  game.setHold({
    ...noting("showSort", "showGameList", "showRefer"),
    saveData: (title, slot) => window.cloud = {title, slot},
    getData(...parameters) {
      calls.push(["getData", ...parameters]);
      game.dispatchEvent(new CustomEvent("slotArrived", {detail: {index: parameters[1], data: cloud.slot}}));
    },
  });
}

async function newPage(t, device = {}) {
  const context = await browser.newContext({viewport: {width: 800, height: 500}, ...device});
  t.after(() => context.close());
  const page = await context.newPage();
  await page.addInitScript(takeControl, SEED);
  return page;
}

/** One game in a page and its twin in drive. */
class Twins {
  complaints = [];

  constructor(t, page, phone = false) {
    Object.assign(this, {t, page, phone, store: scratch(t)});
    page.on("pageerror", error => this.complaints.push(error.message));
    page.on("console", message => message.type() === "error" && this.complaints.push(message.text()));
    page.on("request", request => request.url().startsWith(address) || this.complaints.push(request.url()));
  }

  async toTitle({portal = true} = {}) {
    this.drive = startDrive(this.t, "--seed", SEED, "--store", this.store, ...(this.phone ? ["--phone"] : []));
    await this.page.goto(address);
    assert.ok(await this.page.evaluate("game.ready"));
    if (portal) await this.page.evaluate(handOverStandIn);
    await this.frames(1);
    assert.deepEqual(await this.page.evaluate("started"), [], "sound before the first click");
    await this.tap("b_startGame", "b_know");
    await this.frames(80);
  }

  async frames(count) {
    await Promise.all([this.drive(`frames ${count}`), this.page.evaluate(`runFrames(${count})`)]);
  }

  async click({x, y}) {
    [x, y] = [Math.round(x), Math.round(y)];
    await (this.phone ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    await this.drive(`press ${x} ${y}`);
    await this.drive(`release ${x} ${y}`);
    await this.frames(2);
  }

  async tap(...paths) {
    for (const path of paths) await this.click(await this.drive(`where ${path}`));
  }

  /** Clicks through talk and notices until the state is the wanted one. */
  async until(wanted) {
    for (let step = 0; step < 3000; ++step) {
      const state = await this.drive("state");
      if (wanted(state)) return;
      if (state.open.includes("AimMC")) await this.tap("AimMC.back");
      else if (state.open.includes("ZLP")) await this.tap("ZLP.ok");
      else if (state.open.includes("DzWindow") && state.turn === 2) await this.tap("DzWindow.b_ok");
      else if (state.script === WAITS_FOR_CLICK) await this.click(TALK);
      else await this.frames(20);
    }
    assert.fail("the game got nowhere");
  }

  untilPlayersMove() {
    return this.until(state => state.scene === 3 && state.battle === IDLE && !state.AI && state.script === -1);
  }

  async newGame() {
    await this.tap("newGame", "JobMC.ok");
    await this.click(TALK);
    await this.click(TALK);
    await this.untilPlayersMove();
  }

  /** Lets the game fight stage 1 by itself, up to the report. */
  async winStageOne() {
    const over = state => state.open.includes("TongJi") || state.open.includes("GameOver");
    while (!over(await this.drive("state"))) {
      await this.tap("b_menu.AI", "Tips.tt");
      await this.until(state => over(state) || (state.battle === IDLE && !state.AI && state.script === -1));
    }
  }

  /** The page's game as a slot, through the portal's hook. */
  async slot() {
    await this.page.evaluate("game.save_Quarn()");
    await this.frames(1);
    const {title, slot} = await this.page.evaluate("cloud");
    assert.equal(title, "存档");
    return slot;
  }

  async assertAlike() {
    const unstamped = slot => JSON.parse(JSON.stringify(slot, (key, value) => key === "b_d" ? "" : value));
    assert.deepEqual(unstamped(await this.slot()), unstamped(await this.drive("cloudSlot")));
    assert.deepEqual(this.complaints, []);
  }

  /** Saves into slot 2 from the battle's options, in a page whose store refuses it. */
  async assertSaveFails() {
    await this.tap("b_menu.option", "Option.b_save", "SL_MC.b2");
    const yes = await this.drive("where SL_MC.yes");
    await this.page.mouse.move(yes.x, yes.y);
    await this.frames(2);
    const region = (x, y, width, height) => ({clip: {x, y, width, height}});
    const words = region(250, 170, 300, yes.y - 190);
    const question = [await this.page.screenshot(words), await this.page.screenshot(region(yes.x - 20, yes.y - 8, 40, 16))];
    await this.click(yes);
    const answer = [await this.page.screenshot(words), await this.page.screenshot(region(yes.x - 20, yes.y - 8, 40, 16))];
    // The question stays open, with other words in it.
    assert.notDeepEqual(answer[0], question[0]);
    assert.deepEqual(answer[1], question[1]);
  }

  takeCalls() {
    return this.page.evaluate("calls.splice(0)");
  }
}

test("a new game reaches its first attack, and after a reload the autosave loads", async t => {
  const twins = new Twins(t, await newPage(t));
  await twins.toTitle();
  await twins.page.waitForFunction("started.some(sound => sound.loop && sound.seconds > 45)", null, {polling: 100});
  await twins.newGame();
  const opening = await twins.slot();
  await twins.tap("Rw0", "Menu.b1", "Window.wp.b1");
  const leader = await twins.drive("where Rw0");
  await twins.click({x: leader.x, y: leader.y + 72});
  await twins.tap("DzWindow.b_ok");
  await twins.untilPlayersMove();
  assert.ok((await twins.slot()).mc[0].hp < opening.mc[0].hp);
  // The music made way for the calls of the duel, and came back to the level that drive has.
  const glides = await twins.page.evaluate("glides.splice(0)");
  assert.ok(Math.min(...glides) < 0.5 * 10 ** (-9 / 20), `${glides}`);
  assert.equal(glides.at(-1), (await twins.drive("state")).music.volume);
  await twins.assertAlike();

  await twins.toTitle();
  await twins.tap("loadGame", "SL_MC.b1", "SL_MC.yes");
  await twins.untilPlayersMove();
  assert.deepEqual((await twins.slot()).mc, opening.mc);
  await twins.assertAlike();
});

test("the portal hears the title's buttons and the score, and its cloud save loads", async t => {
  const twins = new Twins(t, await newPage(t));
  await twins.toTitle();
  await twins.tap("theCharts", "moreGames");
  assert.deepEqual(await twins.takeCalls(), [["showSort"], ["showGameList"], ["recomGame"]]);
  await twins.newGame();
  const saved = await twins.slot();
  await twins.winStageOne();
  await twins.tap("TongJi.submit");
  const {t_score} = await twins.drive("slot");
  assert.ok(t_score > 0);
  assert.deepEqual(await twins.takeCalls(), [["showRefer", t_score], ["submitScore", t_score]]);
  await twins.assertAlike();

  // Memory slot 1 holds the last round's autosave until the cloud's slot replaces it.
  await twins.toTitle();
  await twins.page.evaluate(slot => (window.cloud = {slot}, game.load_Quarn()), {...saved, money: 4321});
  await twins.frames(2);
  assert.deepEqual(await twins.takeCalls(), [["getData", true, 0]]);
  await twins.tap("loadGame", "SL_MC.b1", "SL_MC.yes");
  await twins.frames(70);
  const {money, round, pl} = await twins.slot();
  assert.deepEqual({money, round, pl}, {money: 4321, round: 1, pl: saved.pl});
});

test("no portal, a broken one, a hidden tab and a full store change nothing in the game", async t => {
  const twins = new Twins(t, await newPage(t));
  await twins.toTitle({portal: false});
  await twins.page.evaluate(() => (game.save_Quarn(), game.load_Quarn()));
  await twins.tap("theCharts", "moreGames");
  await twins.page.evaluate(() => {
    game.setHold({showSort() { throw new Error("down"); }, showGameList: async () => { throw new Error("down"); }});
    game.setService({});
    const loop = {};
    loop.loop = loop;
    for (const detail of [null, {}, {index: 0, data: loop}, {index: 1e99, data: {}}, {index: 2, data: "rubbish"}]) {
      game.dispatchEvent(new CustomEvent("slotArrived", {detail}));
    }
    game.dispatchEvent(new Event("netSaveError"));
    game.save_Quarn();
  });
  await twins.tap("theCharts", "moreGames");
  await twins.page.evaluate(handOverStandIn);
  await twins.newGame();

  await twins.tap("b_menu.fin", "Tips.tt");
  await twins.page.evaluate("runFrames(1, 3600e3)");
  await twins.drive("frames 1");
  await twins.assertAlike();
  await twins.untilPlayersMove();

  const stored = await twins.page.evaluate("localStorage.slg");
  await twins.page.evaluate(() => { Storage.prototype.setItem = () => { throw new DOMException("", "QuotaExceededError"); }; });
  await twins.assertSaveFails();
  assert.equal(await twins.page.evaluate("localStorage.slg"), stored);
  await twins.assertAlike();
});

test("a page that may not store at all plays, and says that its saves fail", async t => {
  const page = await newPage(t);
  await page.addInitScript(() => Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("The page is sandboxed", "SecurityError"); },
  }));
  const twins = new Twins(t, page);
  await twins.toTitle();
  await twins.newGame();
  await twins.assertSaveFails();
  await twins.assertAlike();
});

test("a store that cannot be read is moved aside, and the game starts afresh", async t => {
  const page = await newPage(t);
  await page.addInitScript(() => localStorage.slg ??= "{\"arr\": [");
  await page.goto(address);
  assert.ok(await page.evaluate("game.ready"));
  const aside = await page.evaluate(() =>
      Object.keys(localStorage).filter(name => name.startsWith("slg.")).map(name => localStorage[name]));
  assert.deepEqual(aside, ['{"arr": [']);
  assert.equal(await page.evaluate("localStorage.slg"), undefined);
});

test("on a phone taps play, the map does not drag and there is no score to submit", async t => {
  const page = await newPage(t, PHONE);
  const twins = new Twins(t, page, true);
  await twins.toTitle();
  assert.equal(await page.evaluate("document.querySelector('canvas').width"), 1200);
  await twins.newGame();

  const wall = {clip: {x: 60, y: 300, width: 120, height: 120}};
  const before = await page.screenshot(wall);
  const touch = await page.context().newCDPSession(page);
  for (const [type, ...touchPoints] of [["touchStart", {x: 500, y: 330}], ["touchMove", {x: 520, y: 290}],
                                        ["touchMove", {x: 560, y: 200}], ["touchEnd"]]) {
    await touch.send("Input.dispatchTouchEvent", {type, touchPoints});
    await twins.frames(2);
  }
  assert.deepEqual(await page.screenshot(wall), before);
  assert.deepEqual(await page.evaluate("[scrollX, scrollY, visualViewport.scale]"), [0, 0, 1]);

  await twins.winStageOne();
  await assert.rejects(twins.drive("where TongJi.submit"));
  const ok = await twins.drive("where TongJi.ok");
  for (const x of [-120, -90, 90, 120]) await twins.click({x: ok.x + x, y: ok.y});
  assert.deepEqual(await twins.takeCalls(), []);
  await twins.assertAlike();
});

test("a larger page embeds it twice, from another folder, and it outlasts a lost context", async t => {
  const page = await newPage(t, {viewport: {width: 900, height: 700}});
  const {complaints} = new Twins(t, page);
  // As the README has it: the services go in at once, before the game has even loaded.
  const embedding = id => `<script src="../games/mistide/mistide.js"></script>
      <script>var ${id} = Mistide.embed(document.getElementById("${id}Box"), {_Quarn_function_score_id: "0"});
      ${id}.setHold({saveData: title => (window.${id}Saved = title)});</script>`;
  await page.route("**/portal/page.html", route => route.fulfill({contentType: "text/html", body: `<!doctype html>
      <link rel="icon" href="data:,"><body style="text-align: center">
      <div id="firstBox" style="width: 400px; height: 300px"></div>${embedding("first")}
      <div id="secondBox" style="width: 480px"></div>${embedding("second")}`}));
  await page.goto(`${address}portal/page.html`);
  assert.deepEqual(await page.evaluate("Promise.all([first.ready, second.ready])"), [true, true]);
  await page.evaluate("second.save_Quarn(); runFrames(1)");
  assert.deepEqual(await page.evaluate("[window.firstSaved, secondSaved]"), [undefined, "存档"]);
  const canvas = page.locator("#secondBox canvas");
  assert.deepEqual(await canvas.boundingBox(), {x: 8, y: 308, width: 480, height: 300});

  await page.evaluate("secondBox.style.width = '560px'; runFrames(1)");
  assert.deepEqual(await canvas.evaluate(({width, height}) => [width, height]), [560, 350]);
  const [before, after] = await canvas.evaluate(async canvas => {
    const gl = canvas.getContext("webgl");
    const pixelAfterAFrame = () => {
      const pixel = new Uint8Array(4);
      runFrames(1);
      gl.readPixels(2, 2, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      return pixel[2];
    };
    const heard = type => new Promise(done => canvas.addEventListener(type, () => setTimeout(done)));
    const before = pixelAfterAFrame();
    const graphics = gl.getExtension("WEBGL_lose_context");
    await Promise.all([heard("webglcontextlost"), graphics.loseContext()]);
    runFrames(3);
    await Promise.all([heard("webglcontextrestored"), graphics.restoreContext()]);
    return [before, pixelAfterAFrame()];
  });
  assert.ok(before > 10 && Math.abs(after - before) < 5, `blue was ${before} and is ${after}`);
  assert.deepEqual(complaints, []);
});

test("the page tells how far the download has come", async t => {
  const page = await newPage(t);
  slowly = true;
  t.after(() => slowly = false);
  await page.goto(address);
  const bar = page.locator("progress");
  const status = page.getByRole("status");
  await page.waitForFunction("document.querySelector('progress')?.value > 0.2", null, {polling: 50});
  const [early, earlyWords] = [await bar.evaluate(bar => bar.value), await status.innerText()];
  await page.waitForFunction("document.querySelector('progress')?.value > 0.7", null, {polling: 50});
  const [later, laterWords] = [await bar.evaluate(bar => bar.value), await status.innerText()];
  assert.ok(early < later && later < 1, `${early}, then ${later}`);
  assert.match(earlyWords, /正在载入 [\d.]+ MB/);
  assert.notEqual(laterWords, earlyWords);
  assert.ok(await page.evaluate("game.ready"));
  assert.equal(await status.count(), 0);
});

test("a failed download, a damaged package and a lack of WebGL are told in plain words", async t => {
  const troubles = [
    [page => page.route("**/mistide.pak", route => route.abort()), /下载失败/],
    [page => page.route("**/mistide.pak", route => route.fulfill({body: "rubbish"})), /已损坏/],
    [page => page.addInitScript("HTMLCanvasElement.prototype.getContext = () => null"), /WebGL/],
  ];
  for (const [arrange, words] of troubles) {
    const page = await newPage(t);
    await arrange(page);
    await page.goto(address);
    assert.equal(await page.evaluate("game.ready"), false);
    assert.match(await page.getByRole("status").innerText(), words);
  }
});

// The music runs two minutes a track before it repeats, and the maps reach past their edges.
test("the package is 29 MB at most, and the folder 30", () => {
  const size = name => statSync(join(folder, name)).size;
  assert.ok(size("mistide.pak") <= 29e6, `the package is ${size("mistide.pak")} bytes`);
  const whole = readdirSync(folder).reduce((sum, name) => sum + size(name), 0);
  assert.ok(whole <= 30e6, `the folder is ${whole} bytes`);
});
