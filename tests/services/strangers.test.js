'use strict';
// What a stranger on the internet tries through the REST API: guessing passwords, names that pass for others', filling
// the disk, requests built to break the server, and reading what is not theirs.

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { Server } = require('../../tools/services/rest.js');
const { dir, servers, closeAll, player, unique, as, where, pointer } = require('./support.js');

const server = servers.first;
const opened = [];
after(() => {
  closeAll();
  for (const other of opened) other.close();
});

// The first server as seen from an address of its own on the loopback, which no other test shares: the server limits
// each address, and leaves the machine's own 127.0.0.1 alone.
function fromAddress() {
  const address = `127.${crypto.randomInt(1, 255)}.${crypto.randomInt(0, 256)}.${crypto.randomInt(1, 255)}`;
  const agent = new http.Agent({ keepAlive: true, maxSockets: 64, localAddress: address });
  const stranger = new Server(server.url.href, server.appId, { agent });
  opened.push(stranger);
  return stranger;
}

const statuses = (answers) => answers.map((answer) => answer.status);

test('guessing a password: an account locks after ten wrong ones, and an address may try only so often', async () => {
  const ann = await player('ann');
  for (let i = 0; i < 10; ++i) {
    const wrong = await server.request('POST', 'login', { username: ann.name, password: `wrong-${i}` });
    assert.equal(wrong.status, 404);
  }
  // Now even the right password waits, and the player is told why.
  const locked = await server.request('POST', 'login', { username: ann.name, password: ann.password });
  assert.equal(locked.status, 429);
  assert.equal(locked.body.error, 'Too many tries. Wait a minute and try again.');

  // Guesses sent all at once are checked one at a time, so that the lock-out stops them as it stops those in a row.
  const bob = await player('bob');
  const together = await Promise.all(
    Array.from({ length: 30 }, (_, i) => server.request('POST', 'login', { username: bob.name, password: `wrong-${i}` })),
  );
  assert.ok(statuses(together).filter((status) => status === 404).length <= 10, JSON.stringify(statuses(together)));

  // One address trying many names at once: only the first 30 of a minute reach the accounts.
  const stranger = fromAddress();
  const tries = await Promise.all(
    Array.from({ length: 60 }, (_, i) =>
      stranger.request('POST', 'login', { username: unique(`guess${i}`), password: 'guess1234' }),
    ),
  );
  assert.equal(statuses(tries).filter((status) => status === 404).length, 30);
  assert.equal(statuses(tries).filter((status) => status === 429).length, 30);
  const signUps = await Promise.all(
    Array.from({ length: 40 }, () =>
      stranger.request('POST', 'users', { username: unique('bot'), password: 'pw1234' }),
    ),
  );
  assert.ok(signUps.filter((answer) => answer.status === 429).length >= 10, JSON.stringify(statuses(signUps)));
});

test("names: the form's rules, one script, and no two accounts whose names differ in case or look-alikes", async () => {
  const tail = String(crypto.randomInt(1e8, 1e9));
  const refused = [
    '',
    'x'.repeat(10 * 1024),
    `tab\tname${tail}`,
    `<b>ann</b>${tail}`,
    `ann\u202Eevil${tail}`,
    `an\u200Bn${tail}`,
    `ann${tail} `,
    ` ann${tail}`,
    `\u0430nn${tail}`, // a Cyrillic a among Latin letters
    `ann${tail}\u{1F600}`,
    `ann\u3000${tail}`,
    `a\u0301\u0302\u0303nn${tail}`, // marks piled on a letter
  ];
  for (const username of refused) {
    const answer = await server.request('POST', 'users', { username, password: 'pw1234' });
    assert.ok(answer.status >= 400 && answer.status < 500, `${JSON.stringify(username)}: ${answer.status}`);
  }
  const short = await server.request('POST', 'users', { username: `ann${tail}`, password: 'x' });
  assert.equal(short.body.error, 'A password needs at least 4 characters.');

  // Each pair is one name: the second is taken once the first is an account.
  const same = [
    [`ÜMLAUT${tail}`, `ümlaut${tail}`],
    [`Straße${tail}`, `STRASSE${tail}`],
    [`ace${tail}`, `\u0430\u0441\u0435${tail}`], // all Cyrillic, and just like the Latin name
    [`ｆｕｌｌ${tail}`, `full${tail}`],
  ];
  for (const [first, second] of same) {
    await server.call('POST', 'users', { username: first, password: 'pw1234' });
    const taken = await server.request('POST', 'users', { username: second, password: 'pw1234' });
    assert.equal(taken.body.code, 202, `${second} beside ${first}: ${JSON.stringify(taken.body)}`);
  }
  for (const username of [`Ann Lee ${tail}`, `José-${tail}`, `Ольга${tail}`, `山田さん${tail}`, `o'neil_${tail}`]) {
    const made = await server.request('POST', 'users', { username, password: 'pw1234' });
    assert.equal(made.status, 201, `${username}: ${JSON.stringify(made.body)}`);
  }
  // A name changed later follows the same rules.
  const bob = await player('bob');
  const renamed = await server.request('PUT', `users/${bob.id}`, { username: `ümlaut${tail}` }, as(bob));
  assert.equal(renamed.body.code, 202);
});

test('a record shows its owner under the name of their account, whatever its writer put there', async () => {
  const ann = await player('ann');
  const bob = await player('bob');
  const record = await server.call(
    'POST',
    'classes/PlayerRecord',
    { data: { _FB_ID: bob.id, _Auth_ID: bob.id, _Name: ann.name, _Score: 5 } },
    as(bob),
  );
  const again = { data: { _FB_ID: bob.id, _Name: 'ann' } };
  await server.call('PUT', `classes/PlayerRecord/${record.objectId}`, again, as(bob));
  const seen = await server.call('GET', `classes/PlayerRecord?${where({ fbId: bob.id })}`, undefined, as(ann));
  assert.deepEqual(
    seen.results.map((found) => found.data._Name),
    [bob.name],
  );
});

test("what a player may store is bounded: one save, the game's boards and achievements, scores of a run", async () => {
  const ann = await player('ann');
  const data = Buffer.from('{"ActionPlay":1}').toString('base64');
  for (const name of [`saves/${ann.id}/save.json`, `users_Data/${ann.id}/other.dat`, `users_Data/${ann.id}/x`]) {
    const answer = await server.request('POST', 'classes/CloudSave', { name, data }, as(ann));
    assert.ok(answer.status >= 400, name);
  }
  const name = `users_Data/${ann.id}/save.dat`;
  await server.call('POST', 'classes/CloudSave', { name, data }, as(ann));
  const huge = Buffer.alloc(3 << 20, 1).toString('base64');
  const save = await server.call('GET', `classes/CloudSave?${where({ name })}`, undefined, as(ann));
  const tooBig = await server.request('PUT', `classes/CloudSave/${save.results[0].objectId}`, { data: huge }, as(ann));
  assert.ok(tooBig.status >= 400);

  const writes = [
    ['LeaderboardScore', { board: 'high_score', value: 1e300 }],
    ['LeaderboardScore', { board: 'high_score', value: -5 }],
    ['LeaderboardScore', { board: 'high_score', value: 2.5 }],
    ['LeaderboardScore', { board: unique('board'), value: 5 }],
    ['AchievementProgress', { achievement: unique('feat'), percent: 5 }],
    ['PlayerRecord', { data: { _FB_ID: ann.id, _Score: 1e300 } }],
    ['PlayerRecord', { data: { _FB_ID: ann.id, _Score: -5 } }],
    ['PlayerRecord', { data: { _FB_ID: ann.id, filler: 'x'.repeat(64 * 1024) } }],
  ];
  for (const [className, body] of writes) {
    const answer = await server.request('POST', `classes/${className}`, body, as(ann));
    assert.ok(answer.status >= 400, `${className} ${JSON.stringify(body).slice(0, 80)}: ${answer.status}`);
  }
  for (const score of [1e300, -5]) {
    assert.ok((await server.request('POST', 'functions/setScore', { score }, as(ann))).status >= 400);
  }
  await server.call('POST', 'classes/LeaderboardScore', { board: 'high_score', value: 1e9 }, as(ann));
  await server.call('POST', 'classes/AchievementProgress', { achievement: 'first_steps', percent: 5 }, as(ann));
  const own = where({ owner: pointer(ann) });
  const kept = await server.call('GET', `classes/LeaderboardScore?${own}`, undefined, as(ann));
  assert.deepEqual(
    kept.results.map((entry) => [entry.board, entry.value]),
    [['high_score', 1e9]],
  );
});

test('events are bounded in size, and in how many one address sends', async () => {
  const marker = unique('flood');
  const wide = Object.fromEntries(Array.from({ length: 50 }, (_, i) => [`d${i}`, 'x'.repeat(4096)]));
  const big = await server.request('POST', 'events/Flood', { dimensions: { marker, ...wide } });
  assert.ok(big.status === 413 || big.status === 400, String(big.status));

  const stranger = fromAddress();
  const sent = [];
  for (let round = 0; round < 4; ++round) {
    sent.push(
      ...(await Promise.all(
        Array.from({ length: 100 }, () => stranger.request('POST', 'events/Flood', { dimensions: { marker } })),
      )),
    );
  }
  assert.equal(statuses(sent).filter((status) => status === 200).length, 300);
  assert.equal(statuses(sent).filter((status) => status === 429).length, 100);
  const marked = where({ 'dimensions.marker': marker });
  const count = await server.call('GET', `classes/AnalyticsEvent?${marked}&count=1&limit=0`, undefined, { master: true });
  assert.equal(count.count, 300);
});

test('a player cannot make their account readable by others', async () => {
  const ann = await player('ann');
  const bob = await player('bob');
  for (const route of [`users/${ann.id}`, 'users/me']) {
    const answer = await server.request('PUT', route, { ACL: { '*': { read: true, write: true } } }, as(ann));
    assert.ok(answer.status >= 400, route);
  }
  assert.ok((await server.request('GET', `users/${ann.id}`, undefined, as(bob))).status >= 400);
  const found = await server.call('GET', `users?${where({ objectId: ann.id })}`, undefined, as(bob));
  assert.deepEqual(found.results, []);
});

test('requests built to break the server are refused with a 4xx, and it goes on serving', async () => {
  const ann = await player('ann');
  const record = await server.call('POST', 'classes/PlayerRecord', { data: { _FB_ID: ann.id } }, as(ann));
  const score = await server.call('POST', 'classes/LeaderboardScore', { board: 'QX_01', value: 1 }, as(ann));
  const inBatch = (body) => ({ method: 'POST', path: '/parse/classes/LeaderboardScore', body });
  const requests = [
    ['GET', 'users?keys=password'],
    ['GET', 'users/me?keys=_hashed_password'],
    ['GET', `users?${where({ password: 'x' })}`],
    ['GET', `classes/PlayerRecord?order=-_hashed_password`],
    ['PUT', `classes/PlayerRecord/${record.objectId}`, { 'data.coins': { __op: 'Increment', amount: 1 } }],
    ['PUT', `classes/LeaderboardScore/${score.objectId}`, { 'value.x': { __op: 'Add', objects: [1] } }],
    ['POST', 'batch', { transaction: true, requests: [inBatch({ board: 'QX_02', value: 1 })] }],
    ['POST', 'batch', { requests: Array.from({ length: 51 }, () => inBatch({ board: 'QX_02', value: 1 })) }],
    ['POST', 'users', { username: 'x'.repeat(1 << 20), password: 'pw1234' }, {}],
    ['POST', 'login', { username: 'x'.repeat(1 << 20), password: 'pw1234' }, {}],
    ['POST', 'users', { username: 'a\u0000b', password: 'pw1234' }, {}],
    ['POST', 'classes/PlayerRecord', { data: { _FB_ID: ann.id, note: 'a\u0000b' } }],
    ['POST', 'requestPasswordReset', { email: 'ann@example.com' }, {}],
    ['POST', 'verificationEmailRequest', { email: 'ann@example.com' }, {}],
  ];
  for (const [method, route, body, options = as(ann)] of requests) {
    const answer = await server.request(method, route, body, options);
    assert.ok(
      answer.status >= 400 && answer.status < 500,
      `${method} ${route.slice(0, 60)}: ${answer.status} ${JSON.stringify(answer.body)}`,
    );
  }
  const kept = await server.call('GET', `classes/LeaderboardScore/${score.objectId}`, undefined, as(ann));
  assert.equal(kept.value, 1);
  assert.equal((await server.request('GET', 'health')).status, 200);
});

const notRoot = process.getuid() !== 0 && 'not run by root';
test('the servers run as a user of their own, not as root', { skip: notRoot }, () => {
  const pids = fs
    .readdirSync(path.join(dir, 'servers'))
    .filter((file) => file.endsWith('.node.pid'))
    .map((file) => fs.readFileSync(path.join(dir, 'servers', file), 'utf8').trim());
  assert.equal(pids.length, 3);
  for (const pid of pids) {
    const uid = fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(/^Uid:\s+(\d+)/m)[1];
    assert.notEqual(uid, '0', `server ${pid} runs as root`);
  }
});
