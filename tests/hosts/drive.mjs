import {spawn} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {createInterface} from "node:readline";
import {fileURLToPath} from "node:url";

export const build = fileURLToPath(new URL("../../build", import.meta.url));

/** A folder that goes with the test. */
export function scratch(test) {
  const folder = mkdtempSync(join(tmpdir(), "mistide-"));
  test.after(() => rmSync(folder, {recursive: true}));
  return folder;
}

/** Starts `drive` for as long as the test runs. The result sends it one command. */
export function startDrive(test, ...options) {
  const child = spawn(join(build, "drive"), options, {stdio: ["pipe", "pipe", "inherit"]});
  test.after(() => child.kill());
  const answers = createInterface(child.stdout)[Symbol.asyncIterator]();
  return async command => {
    child.stdin.write(command + "\n");
    const answer = JSON.parse((await answers.next()).value);
    if (answer.error) throw new Error(`${command}: ${answer.error}`);
    return answer;
  };
}
