'use strict';
// A server started from an empty folder keeps its keys to their owner, and writes no key, password or session
// elsewhere.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const net = require('node:net');
const { execFileSync } = require('node:child_process');
const { fromFolder } = require('../../tools/services/rest.js');
const { dir, tools, unique } = require('./support.js');

function run(tool, ...args) {
  return execFileSync(path.join(tools, tool), args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(String(port)));
    });
  });
}

function filesUnder(folder) {
  return fs
    .readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.join(entry.parentPath ?? entry.path, entry.name));
}

test('start-server makes a server from an empty folder, with its secrets readable by its owner alone', async () => {
  const folder = fs.mkdtempSync(path.join(path.dirname(dir), 'test-server-'));
  const port = await freePort();
  const ports = [port];
  let server;
  try {
    const printed = run('start-server', folder, '--port', port);
    assert.match(printed, new RegExp(`"serverUrl": "http://127\\.0\\.0\\.1:${port}/parse",\\n"appId": "vellora"`));
    const mode = fs.statSync(path.join(folder, 'secrets.env')).mode & 0o777;
    assert.equal(mode.toString(8), '600');
    assert.deepEqual(JSON.parse(fs.readFileSync(path.join(folder, 'settings.json'), 'utf8')), {
      serverUrl: `http://127.0.0.1:${port}/parse`,
      appId: 'vellora',
    });

    // A player signs up, fails a sign-in, signs in and writes: everything a log could catch.
    server = fromFolder(folder);
    const name = unique('ann');
    const password = 'correct-horse-battery';
    const signedUp = await server.call('POST', 'users', { username: name, password });
    await server.request('POST', 'login', { username: name, password: 'wrong-horse-battery' });
    const signedIn = await server.call('POST', 'login', { username: name, password });
    await server.request(
      'POST',
      'classes/PlayerRecord',
      { data: { _FB_ID: 'someone-else' } },
      { session: signedIn.sessionToken },
    );
    await server.request('GET', 'users/me', undefined, { session: 'r:not-a-session' });
    const friends = { __op: 'AddRelation', objects: [] };
    await server.request('POST', 'users', { username: unique('bob'), password, friends });

    const secrets = fs.readFileSync(path.join(folder, 'secrets.env'), 'utf8');
    const masterKey = secrets.match(/^VELLORA_MASTER_KEY=(.+)$/m)[1];
    const databasePassword = secrets.match(/^VELLORA_DATABASE_PASSWORD=(.+)$/m)[1];
    assert.ok(masterKey.length >= 32 && databasePassword.length >= 32);
    assert.ok(!printed.includes(masterKey) && !printed.includes(databasePassword));

    // The keys are nowhere but in secrets.env, not even inside the database's own files.
    const postgres = fs.existsSync(path.join(folder, 'postgres.path'))
      ? fs.readFileSync(path.join(folder, 'postgres.path'), 'utf8').trim()
      : path.join(folder, 'postgres');
    const keyed = [...filesUnder(folder), ...filesUnder(postgres)].filter((file) => {
      if (file === path.join(folder, 'secrets.env')) return false;
      const content = fs.readFileSync(file, 'latin1');
      return content.includes(masterKey) || content.includes(databasePassword);
    });
    assert.deepEqual(keyed, []);
    // The logs hold no password and no session, the refused ones neither.
    const logs = [
      ...filesUnder(path.join(folder, 'servers')),
      ...filesUnder(postgres).filter((file) => file.endsWith('.log')),
    ];
    assert.ok(logs.length >= 2);
    for (const log of logs) {
      const content = fs.readFileSync(log, 'utf8');
      for (const secret of [
        password,
        'wrong-horse-battery',
        signedUp.sessionToken,
        signedIn.sessionToken,
        'r:not-a-session',
      ]) {
        assert.ok(!content.includes(secret), `${log} holds ${secret}`);
      }
    }

    // Stopped and started again, elsewhere: the accounts are still there, and settings.json names the new address.
    server.close();
    run('stop-server', folder);
    const again = await freePort();
    ports.push(again);
    run('start-server', folder, '--port', again);
    server = fromFolder(folder);
    assert.equal(server.url.port, again);
    assert.equal((await server.call('POST', 'login', { username: name, password })).objectId, signedUp.objectId);
    const settings = JSON.parse(fs.readFileSync(path.join(folder, 'settings.json'), 'utf8'));
    assert.equal(settings.serverUrl, `http://127.0.0.1:${again}/parse`);
  } finally {
    if (server) server.close();
    run('stop-server', folder, '--delete');
  }
  assert.ok(!fs.existsSync(folder));
  for (const stopped of ports) {
    const answer = await fetch(`http://127.0.0.1:${stopped}/parse/health`).catch(() => null);
    assert.equal(answer, null, `the server on ${stopped} still answers after stop-server`);
  }
});
