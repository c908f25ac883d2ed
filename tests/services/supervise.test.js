'use strict';
// The supervisor that keeps each server up: it starts its command again when it ends, appends to its log and rotates
// it, and stops with its command when told to.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { sleep, until } = require('./own_server.js');

const supervise = path.join(__dirname, '..', '..', 'tools', 'services', 'supervise');

test('a command that ends is started again, its log appended to and rotated, and TERM stops both', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `supervise-${process.pid}-`));
  const log = path.join(folder, 'server.log');
  const pidFile = path.join(folder, 'server.pid');
  fs.writeFileSync(log, 'from before\n');
  // Each life prints its number and 20 lines of 50 bytes, and ends; the fourth stays.
  const life = path.join(folder, 'lives');
  const script = `n=$(( $(cat ${life} 2>/dev/null || echo 0) + 1 )); echo $n > ${life}; echo "life $n";
    for i in $(seq 20); do printf '%049d\\n' $i; done; [ $n -ge 4 ] && exec sleep 60; exit 3`;
  const supervisor = spawn(supervise, [log, pidFile, 'bash', '-c', script], {
    env: { ...process.env, VELLORA_LOG_BYTES: '1500' },
    stdio: 'ignore',
  });
  try {
    assert.ok(await until(async () => fs.readFileSync(life, 'utf8').trim() === '4', 20), 'not started again');
    await until(async () => fs.readFileSync(log, 'utf8').includes('life 4'), 5);
    await sleep(300);
    // About 4 kB in all: two logs rotated away, and nothing lost, in the order it came.
    const all = [`${log}.2`, `${log}.1`, log];
    assert.ok(!fs.existsSync(`${log}.3`));
    for (const file of all) assert.ok(fs.statSync(file).size <= 1800, `${file}: ${fs.statSync(file).size}`);
    const text = all.map((file) => fs.readFileSync(file, 'utf8')).join('');
    assert.match(text, /^from before\nlife 1\n[^]*life 2[^]*life 3[^]*life 4\n/);
    assert.equal((text.match(/The server ended \(status 3\); it starts again\./g) || []).length, 3);

    const child = Number(fs.readFileSync(pidFile, 'utf8'));
    supervisor.kill('SIGTERM');
    assert.ok(await until(async () => supervisor.exitCode !== null, 10), 'the supervisor goes on');
    assert.throws(() => process.kill(child, 0), /ESRCH/, 'the command outlives its supervisor');
    assert.ok(!fs.existsSync(pidFile));
  } finally {
    supervisor.kill('SIGKILL');
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
