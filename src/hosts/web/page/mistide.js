// Puts the game into a page: `const game = Mistide.embed(element, settings)`. The README describes
// the settings, the portal's calls and its events. ../Web.cpp is the other half of this host.
window.Mistide ??= (() => {
  "use strict";

  const home = new URL(".", document.currentScript.src);
  const NOTICES = ["slotStored", "slotList", "netSaveError", "netGetError", "StoreStateEvent", "getDataExcep"];
  const LARGEST_SLOT = 4 << 20;
  const TOUCH_SLOP = 8;  // CSS pixels.

  /** Something to tell the player in so many words. */
  class Trouble extends Error {}

  /** Web Audio. Short sounds are decoded once and kept; a track only while it plays. */
  class Sound {
    #context = null;
    #decoded = new Map();
    #channels = new Map();

    /** Browsers allow sound only once the player has clicked. */
    wake() {
      if (window.AudioContext) this.#context ??= new AudioContext();
      this.setPaused(false);
    }

    setPaused(paused) {
      // Without a sound device this is refused, and the game plays on in silence.
      (paused ? this.#context?.suspend() : this.#context?.resume())?.catch(() => {});
    }

    async play(channel, key, ogg, {volume, times, start, streamed}) {
      if (!this.#context) return;
      const decoding = this.#decoded.get(key) ?? this.#context.decodeAudioData(ogg.slice().buffer).catch(() => null);
      if (!streamed) this.#decoded.set(key, decoding);
      this.#channels.set(channel, {volume, source: null, gain: null});
      const buffer = await decoding;
      const sound = this.#channels.get(channel);  // Its volume may have changed meanwhile.
      // Stopped meanwhile, undecodable, or it would sound with all the others at once later.
      if (!sound || !buffer || (!streamed && this.#context.state !== "running")) {
        this.#channels.delete(channel);
        return;
      }

      sound.source = new AudioBufferSourceNode(this.#context, {buffer, loop: times > 1});
      sound.gain = new GainNode(this.#context, {gain: sound.volume});
      sound.source.connect(sound.gain).connect(this.#context.destination);
      sound.source.onended = () => this.#channels.delete(channel);
      sound.source.start(0, start / 1000, buffer.duration * times - start / 1000);
    }

    stop(channel) {
      this.#channels.get(channel)?.source?.stop();
      this.#channels.delete(channel);
    }

    /** The game changes a volume once a frame at most; the gain glides there, so as not to click. */
    setVolume(channel, volume) {
      const sound = this.#channels.get(channel);
      if (!sound) return;
      sound.volume = volume;
      sound.gain?.gain.setTargetAtTime(volume, this.#context.currentTime, 0.01);
    }

    stopAll() {
      for (const channel of this.#channels.keys()) this.stop(channel);
    }
  }

  /** The browser's storage, which may be full or forbidden. */
  class Store {
    #mustNotWrite = false;

    read(name) {
      try {
        return localStorage.getItem(name);
      } catch {
        return null;
      }
    }

    write(name, text) {
      try {
        if (!this.#mustNotWrite) localStorage.setItem(name, text);
        return !this.#mustNotWrite;
      } catch {
        return false;
      }
    }

    setAside(name) {
      const aside = `${name}.damaged-${Date.now()}`;
      this.#mustNotWrite = !this.write(aside, this.read(name));
      if (!this.#mustNotWrite) localStorage.removeItem(name);
      console.warn(`mistide: "${name}" cannot be read; ` +
                   (this.#mustNotWrite ? "nothing will be saved" : `it was moved to "${aside}"`));
    }
  }

  /** Some tablets pass themselves off as desktops, but for their touch screen. */
  function isPhone() {
    const {userAgent, maxTouchPoints} = navigator;
    return /Android|iPhone|iPad|Mobile/.test(userAgent) || (/Macintosh/.test(userAgent) && maxTouchPoints > 1);
  }

  function element(tag, parent, style) {
    const made = parent.appendChild(document.createElement(tag));
    made.style.cssText = style;
    return made;
  }

  async function loadScript(name) {
    await download(name);  // Brings the browser's cached copy up to date.
    return new Promise((onload, onerror) => {
      document.head.append(Object.assign(document.createElement("script"), {src: new URL(name, home), onload, onerror}));
    });
  }

  /** `onProgress` gets the bytes so far and, when the server tells, the total. */
  async function download(name, onProgress = () => {}) {
    // The files must be of one version, so a cached copy counts only if the server agrees.
    const response = await fetch(new URL(name, home), {cache: "no-cache"});
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const total = Number(response.headers.get("Content-Length"));
    const reader = response.body.getReader();
    const chunks = [];
    for (let received = 0, read; !(read = await reader.read()).done;) {
      chunks.push(read.value);
      onProgress(received += read.value.length, total);
    }
    return new Uint8Array(await new Blob(chunks).arrayBuffer());
  }

  /** The portal dispatches its events on this object. */
  class Game extends EventTarget {
    #runtime = null;
    #services = {hold: null, sister: null};
    // The portal may call from inside a call of the game's, so its requests wait for the next frame.
    #requests = [];
    #sound = new Sound();
    #canvas;
    #notice;
    #failed = false;

    /** Resolves once the game runs (true) or has told the player why it cannot (false). */
    ready;

    constructor(container, settings) {
      super();
      const frame = element("div", container,
          "position:relative;width:100%;height:100%;aspect-ratio:8/5;background:#000");
      this.#canvas = element("canvas", frame,
          "position:absolute;inset:0;width:100%;height:100%;touch-action:none;user-select:none;" +
          "-webkit-user-select:none;-webkit-tap-highlight-color:transparent");
      this.#notice = element("div", frame,
          "position:absolute;inset:0;display:grid;place-content:center;gap:16px;justify-items:center;" +
          "padding:24px;background:#1a1224;color:#fbe7a4;font:18px serif;text-align:center");
      this.#notice.setAttribute("role", "status");
      this.#listenToPortal();
      this.ready = this.#start(settings).then(() => true, error => {
        console.warn("mistide:", error);
        this.#fail(error instanceof Trouble ? error.message : "游戏下载失败，请检查网络后刷新页面。");
        return false;
      });
    }

    setHold(service) {
      this.#services.hold = service;
      this.#requests.push(() => this.#runtime._setHold(Boolean(service)));
    }

    setService(service) {
      this.#services.sister = service;
      this.#requests.push(() => this.#runtime._setService(Boolean(service)));
    }

    save_Quarn() {
      this.#requests.push(() => this.#runtime._save_Quarn());
    }

    load_Quarn() {
      this.#requests.push(() => this.#runtime._load_Quarn());
    }

    #listenToPortal() {
      for (const type of NOTICES) {
        this.addEventListener(type, () =>
            this.#requests.push(() => this.#runtime.ccall("portalEvent", null, ["string"], [type])));
      }
      this.addEventListener("slotArrived", event => {
        try {
          const {index, data} = event.detail;
          const json = new TextEncoder().encode(JSON.stringify(data));
          if (index !== (index | 0) || json.length > LARGEST_SLOT) return;
          this.#requests.push(() => {
            this.#send(json);
            this.#runtime._slotArrived(index);
          });
        } catch (error) {
          console.debug("mistide: the portal sent no slot", error);
        }
      });
    }

    #callService(service, call, parameters) {
      // Whether it is missing, throws or rejects, a call's failure is the portal's own affair.
      (async () => this.#services[service][call](...parameters))()
          .catch(error => console.debug(`mistide: the portal's ${call} failed`, error));
    }

    #send(bytes) {
      const inbox = this.#runtime._openInbox(bytes.length);
      this.#runtime.HEAPU8.set(bytes, inbox);
    }

    async #load() {
      const words = element("div", this.#notice, "");
      const bar = element("progress", this.#notice, "width:240px;accent-color:#dcb25c");
      words.textContent = "雾汐岛 · 正在载入……";
      const [pack, wasmBinary] = await Promise.all([
        download("mistide.pak", (received, total) => {
          if (total) bar.value = received / total;
          words.textContent = `雾汐岛 · 正在载入 ${(received / 1e6).toFixed(1)} MB`;
        }),
        download("runtime.wasm"),
        loadScript("runtime.js"),
      ]);
      const page = {
        canvas: this.#canvas,
        sound: this.#sound,
        store: new Store(),
        callService: this.#callService.bind(this),
      };
      this.#runtime = await createMistideRuntime({wasmBinary, page, printErr: console.warn});
      this.#send(pack);
      if (!this.#runtime._mountPackage()) throw new Trouble("游戏数据已损坏，请刷新页面重新下载。");
    }

    async #start(settings) {
      const noGraphics = new Trouble("这个浏览器无法使用 WebGL，游戏不能运行。");
      if (!window.WebAssembly) throw new Trouble("这个浏览器不支持 WebAssembly，游戏不能运行。");
      if (!document.createElement("canvas").getContext("webgl")) throw noGraphics;
      await this.#load();
      if (!this.#runtime._openGraphics()) throw noGraphics;

      const identifiers = ["store", "score", "gameList"].map(name => String(settings[`_Quarn_function_${name}_id`] ?? ""));
      this.#runtime.ccall("startGame", null, ["boolean", "number", "string", "string", "string"],
                          [isPhone(), crypto.getRandomValues(new Uint32Array(1))[0], ...identifiers]);
      this.#notice.remove();
      this.#listenToPointer();
      this.#listenToPage();
      this.#awaitFrame();
    }

    #listenToPointer() {
      const canvas = this.#canvas;
      // Where a finger came down, until it has clearly left the spot: a tap that rolls a little
      // must neither drag the map nor end on the next cell.
      let resting = null;
      const follow = ({clientX, clientY}) => {
        if (resting && Math.hypot(clientX - resting.clientX, clientY - resting.clientY) < TOUCH_SLOP) return;
        resting = null;
        const box = canvas.getBoundingClientRect();
        this.#runtime._movePointer(clientX - box.left, clientY - box.top, box.width, box.height);
      };
      const on = (type, action) => canvas.addEventListener(type, event => {
        if (event.isPrimary) this.#guard(() => action(event));
      });
      const release = () => {
        resting = null;
        this.#runtime._releasePointer();
      };
      on("pointermove", follow);
      on("pointerdown", event => {
        if (event.button !== 0) return;
        follow(event);
        if (event.pointerType !== "mouse") resting = event;
        canvas.setPointerCapture(event.pointerId);
        this.#runtime._pressPointer();
      });
      on("pointerup", event => {
        this.#sound.wake();
        follow(event);
        release();
      });
      on("pointercancel", release);
      // Not every browser takes a pointer event for leave to play sound.
      canvas.addEventListener("touchend", () => this.#sound.wake());
      canvas.addEventListener("contextmenu", event => event.preventDefault());
    }

    #listenToPage() {
      document.addEventListener("visibilitychange", () => this.#sound.setPaused(document.hidden));
      addEventListener("pagehide", () => this.#guard(() => this.#runtime._shutDown()));
      this.#canvas.addEventListener("webglcontextlost", event => {
        event.preventDefault();  // Asks to have it back.
        this.#guard(() => this.#runtime._closeGraphics());
      });
      this.#canvas.addEventListener("webglcontextrestored", () => this.#guard(() => this.#runtime._openGraphics()));
    }

    /** A game that has failed half-way through something must neither go on nor save. */
    #guard(action) {
      if (this.#failed) return;
      try {
        action();
      } catch (error) {
        this.#fail("游戏出错了，请刷新页面后读取存档。");
        throw error;
      }
    }

    #fail(words) {
      this.#failed = true;
      this.#sound.stopAll();
      this.#notice.textContent = words;
      this.#canvas.after(this.#notice);
    }

    #tick(now) {
      for (const request of this.#requests.splice(0)) request();
      const canvas = this.#canvas;
      // The box as it is seen, should the page have scaled it.
      const box = canvas.getBoundingClientRect();
      const [width, height] = [box.width, box.height].map(side => Math.max(1, Math.round(side * devicePixelRatio)));
      const resized = width !== canvas.width || height !== canvas.height;
      if (resized) Object.assign(canvas, {width, height});
      this.#runtime._tick(now, width, height, resized);
      this.#awaitFrame();
    }

    #awaitFrame() {
      requestAnimationFrame(now => this.#guard(() => this.#tick(now)));
    }
  }

  return {embed: (container, settings = {}) => new Game(container, settings)};
})();
