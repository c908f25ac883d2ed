'use strict';
// What the server does with the objects that the game writes: records, saves, scores and achievements.

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { servers, closeAll, player, as, where, pointer } = require('./support.js');

const server = servers.first;
after(closeAll);

test("a record gets the server's time, and the copies by which others find it", async () => {
  const ann = await player('ann');
  const before = Date.now();
  const data = {
    _FB_ID: ann.id,
    _Auth_ID: ann.id,
    _Score: 321,
    _timestamp: { $serverTime: true },
    history: [{ at: { $serverTime: true } }, { at: 5 }],
    // Only the marker object is a time: text that looks like one, or an object with more in it, stays as it is.
    note: '{server-timestamp}',
    other: { $serverTime: true, also: 1 }.also,
  };
  const created = await server.call('POST', 'classes/PlayerRecord', { data }, as(ann));
  const stored = await server.call('GET', `classes/PlayerRecord/${created.objectId}`, undefined, as(ann));
  assert.ok(stored.data._timestamp >= before && stored.data._timestamp <= Date.now());
  assert.equal(stored.data.history[0].at, stored.data._timestamp);
  assert.equal(stored.data.history[1].at, 5);
  assert.equal(stored.data.note, '{server-timestamp}');
  assert.equal(stored.fbId, ann.id);
  assert.equal(stored.score, 321);
  assert.equal(stored.owner.objectId, ann.id);

  // One record a player: a second is refused, and the first is updated in its place.
  const second = await server.request('POST', 'classes/PlayerRecord', { data: { _FB_ID: ann.id } }, as(ann));
  assert.equal(second.body.code, 137);
  await server.call(
    'PUT',
    `classes/PlayerRecord/${created.objectId}`,
    { data: { _FB_ID: ann.id, _Score: 400 } },
    as(ann),
  );
  const found = await server.call('GET', `classes/PlayerRecord?${where({ fbId: ann.id })}`, undefined, as(ann));
  assert.deepEqual(
    found.results.map((record) => [record.objectId, record.score]),
    [[created.objectId, 400]],
  );
});

test('records are found by their social id and ordered by score through indexes', async () => {
  const schema = await server.call('GET', 'schemas/PlayerRecord', undefined, { master: true });
  assert.deepEqual(schema.indexes.fbId_1, { fbId: 1 });
  assert.deepEqual(schema.indexes.score_1, { score: 1 });

  const players = await Promise.all([1, 2, 3].map(() => player('ranked')));
  // At the top of what a run can make, above every score that the other tests write in this database that they share.
  const base = 1e10 - 10;
  await Promise.all(
    players.map((who, i) =>
      server.call('POST', 'classes/PlayerRecord', { data: { _FB_ID: who.id, _Score: base + i } }, as(who)),
    ),
  );
  // A record without a score has none to sort by, and would come first in a falling order.
  const ranked = where({ score: { $exists: true } });
  const top = await server.call(
    'GET',
    `classes/PlayerRecord?${ranked}&order=-score&limit=3`,
    undefined,
    as(players[0]),
  );
  assert.deepEqual(
    top.results.map((record) => record.fbId),
    players.map((who) => who.id).reverse(),
  );
  const ids = players.map((who) => who.id);
  const batch = await server.call(
    'GET',
    `classes/PlayerRecord?${where({ fbId: { $in: ids } })}`,
    undefined,
    as(players[0]),
  );
  assert.equal(batch.results.length, 3);
});

test('a save is replaced whole by its owner, or not at all', async () => {
  const ann = await player('ann');
  const name = `users_Data/${ann.id}/save.dat`;
  const first = Buffer.from(JSON.stringify({ ActionPlay: 1 })).toString('base64');
  const save = await server.call('POST', 'classes/CloudSave', { name, data: first }, as(ann));
  const second = Buffer.from(JSON.stringify({ ActionPlay: 2, more: 'x'.repeat(5000) })).toString('base64');
  await server.call('PUT', `classes/CloudSave/${save.objectId}`, { data: second }, as(ann));

  // A write that the server refuses leaves the save as it was.
  const refusedWrites = [{ data: 'not base64!' }, { name: `users_Data/${ann.id}/other.dat`, data: first }, { data: null }];
  for (const body of refusedWrites) {
    const refused = await server.request('PUT', `classes/CloudSave/${save.objectId}`, body, as(ann));
    assert.ok(refused.status >= 400, JSON.stringify(body));
  }
  const found = await server.call('GET', `classes/CloudSave?${where({ name })}`, undefined, as(ann));
  assert.equal(found.results.length, 1);
  assert.equal(found.results[0].data, second);
  assert.equal(found.results[0].size, Buffer.from(second, 'base64').length);
  // A name holds one save.
  assert.equal((await server.request('POST', 'classes/CloudSave', { name, data: first }, as(ann))).body.code, 137);
});

test("a board keeps each player's best score under their name, and achievements the highest progress", async () => {
  const ann = await player('ann');
  const board = 'high_score';
  const score = await server.call('POST', 'classes/LeaderboardScore', { board, value: 700 }, as(ann));
  for (const value of [300, 900, 800]) {
    await server.call('PUT', `classes/LeaderboardScore/${score.objectId}`, { value }, as(ann));
  }
  const second = await server.request('POST', 'classes/LeaderboardScore', { board, value: 1 }, as(ann));
  assert.equal(second.body.code, 137);
  const standings = await server.call(
    'GET',
    `classes/LeaderboardScore?${where({ board, owner: pointer(ann) })}&order=-value`,
    undefined,
    as(ann),
  );
  assert.deepEqual(
    standings.results.map((entry) => [entry.name, entry.value]),
    [[ann.name, 900]],
  );

  const progress = await server.call(
    'POST',
    'classes/AchievementProgress',
    { achievement: 'first_steps', percent: 40 },
    as(ann),
  );
  const cases = [
    [20, 40],
    [60, 60],
    [250, 100],
    [-5, 100],
  ];
  for (const [percent, kept] of cases) {
    await server.call('PUT', `classes/AchievementProgress/${progress.objectId}`, { percent }, as(ann));
    const stored = await server.call('GET', `classes/AchievementProgress/${progress.objectId}`, undefined, as(ann));
    assert.equal(stored.percent, kept, `after ${percent}`);
  }
  const bad = await server.request('POST', 'classes/LeaderboardScore', { board: 'x', value: 'lots' }, as(ann));
  assert.ok(bad.status >= 400);
});

test('analytics events are kept for the studio alone, and malformed ones are refused', async () => {
  const ann = await player('ann');
  const marker = `m${Date.now()}`;
  await server.call(
    'POST',
    'events/State_Game_Init',
    { dimensions: { marker, 'Total Gold: ': '12', 'a.b$': 'c' } },
    as(ann),
  );
  const malformed = [
    ['State_Game_Init', { dimensions: { marker, score: 12 } }],
    ['State_Game_Init', { dimensions: { marker, ['x'.repeat(101)]: 'long name' } }],
    ['State_Game_Init', { dimensions: [marker] }],
    ['bad\nname', { dimensions: { marker } }],
  ];
  for (const [name, body] of malformed) {
    const answer = await server.request('POST', `events/${encodeURIComponent(name)}`, body);
    assert.equal(answer.status, 400, `${name} ${JSON.stringify(body)}`);
  }
  const kept = await server.call('GET', `classes/AnalyticsEvent?${where({ 'dimensions.marker': marker })}`, undefined, {
    master: true,
  });
  assert.deepEqual(
    kept.results.map((event) => [event.name, event.dimensions]),
    [['State_Game_Init', { marker, 'Total Gold: ': '12', a_b_: 'c' }]],
  );
});

test("the remote settings are the server's config", async () => {
  const ann = await player('ann');
  const before = await server.call('GET', 'config', undefined, { master: true });
  try {
    await server.call('PUT', 'config', { params: { star_revive_start: 4 } }, { master: true });
    const config = await server.call('GET', 'config', undefined, as(ann));
    assert.equal(config.params.star_revive_start, 4);
    const write = await server.request('PUT', 'config', { params: { star_revive_start: 0 } }, as(ann));
    assert.ok(write.status >= 400);
  } finally {
    const restore = { star_revive_start: before.params.star_revive_start ?? { __op: 'Delete' } };
    await server.call('PUT', 'config', { params: restore }, { master: true });
  }
});
