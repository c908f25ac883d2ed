'use strict';
// Friends as the operator makes them, page by page, with their scores; and a server where everyone is a friend.

const { test, after } = require('node:test');
const assert = require('node:assert/strict');
const { servers, closeAll, player, befriend, as, pointer } = require('./support.js');

after(closeAll);

// Every friend of a player, page by page; the pages too.
async function allPages(server, who, limit) {
  const pages = [];
  let after;
  do {
    const body = after === undefined ? { limit } : { limit, after };
    const { result } = await server.call('POST', 'functions/friends', body, as(who));
    pages.push(result.data);
    after = result.after;
  } while (after !== undefined && pages.length < 100);
  return pages;
}

test('befriend makes a friendship on both sides, and --undo ends it', async () => {
  const [ann, bob, cat] = await Promise.all(['ann', 'bob', 'cat'].map((name) => player(name)));
  befriend(ann, bob);
  befriend(ann, bob);
  const friendsOf = async (who) => (await allPages(servers.first, who, 10)).flat();
  assert.deepEqual(await friendsOf(ann), [{ id: bob.id, name: bob.name }]);
  assert.deepEqual(await friendsOf(bob), [{ id: ann.id, name: ann.name }]);
  assert.deepEqual(await friendsOf(cat), []);
  befriend(ann, bob, '--undo');
  assert.deepEqual(await friendsOf(bob), []);
  assert.throws(() => befriend(ann, { name: 'nobody-by-this-name' }), /No player is called/);
});

test("friends come in pages of at most 100, each page after the last one's cursor", async () => {
  const ann = await player('ann');
  const friends = await Promise.all([1, 2, 3, 4, 5].map(() => player('friend')));
  for (const friend of friends) befriend(ann, friend);
  const pages = await allPages(servers.first, ann, 2);
  assert.deepEqual(
    pages.map((page) => page.length),
    [2, 2, 1],
  );
  assert.deepEqual(
    pages.flat().map((friend) => friend.id),
    friends.map((friend) => friend.id).sort(),
  );
  const { result } = await servers.first.call('POST', 'functions/friends', { limit: 1000 }, as(ann));
  assert.equal(result.data.length, 5);
  assert.equal(result.after, undefined);
  for (const body of [{ limit: 0 }, { limit: 'ten' }, { after: { $gt: '' } }, { after: "'; DROP TABLE" }]) {
    const refused = await servers.first.request('POST', 'functions/friends', body, as(ann));
    assert.ok(refused.status >= 400, JSON.stringify(body));
  }
});

test("the friends' board holds the player and their friends, highest first, with 0 for one who set none", async () => {
  const [ann, bob, cat, stranger] = await Promise.all(['ann', 'bob', 'cat', 'stranger'].map((name) => player(name)));
  befriend(ann, bob);
  befriend(ann, cat);
  const setScore = (who, score) => servers.first.call('POST', 'functions/setScore', { score }, as(who));
  await setScore(ann, 50);
  await setScore(bob, 80);
  await setScore(stranger, 1000);
  await setScore(ann, 30);
  const { result } = await servers.first.call('POST', 'functions/scores', {}, as(ann));
  assert.deepEqual(result.data, [
    { score: 80, user: { id: bob.id } },
    { score: 30, user: { id: ann.id } },
    { score: 0, user: { id: cat.id } },
  ]);
  const bad = await servers.first.request('POST', 'functions/setScore', { score: '99' }, as(ann));
  assert.ok(bad.status >= 400);
});

test('friends by score come best first, page by page, those without a record left out', async () => {
  const ann = await player('ann');
  const stranger = await player('stranger');
  const friends = [];
  for (let batch = 0; batch < 4; ++batch) friends.push(...(await Promise.all(Array.from({ length: 30 }, () => player('f')))));
  const objects = friends.map(pointer);
  await servers.first.call('PUT', `users/${ann.id}`, { friends: { __op: 'AddRelation', objects } }, { master: true });
  // Scores that rise with the ids, and no record for the first twenty by id, so that the best are the last by id: the
  // first hundred by id, or any other cap on the friends taken by id, would miss them. The best two tie.
  const byId = [...friends].sort((a, b) => (a.id < b.id ? -1 : 1));
  const scored = byId.slice(20).map((friend, i) => ({ friend, score: i === 98 ? 1099 : 1000 + i }));
  const best = byId.slice(20).reverse();
  const record = (who, score) => ({ owner: pointer(who), data: { _FB_ID: who.id, _Auth_ID: who.id, _Score: score } });
  for (let i = 0; i < scored.length; i += 25) {
    await Promise.all(
      scored
        .slice(i, i + 25)
        .map(({ friend, score }) => servers.first.call('POST', 'classes/PlayerRecord', record(friend, score), { master: true })),
    );
  }
  await servers.first.call('POST', 'classes/PlayerRecord', record(stranger, 5000), { master: true });

  const pages = [];
  let after;
  do {
    const body = after === undefined ? { limit: 40, order: 'score' } : { limit: 40, order: 'score', after };
    const { result } = await servers.first.call('POST', 'functions/friends', body, as(ann));
    pages.push(result.data);
    after = result.after;
  } while (after !== undefined && pages.length < 10);
  assert.deepEqual(
    pages.map((page) => page.length),
    [40, 40, 20],
  );
  const ids = pages.flat().map((friend) => friend.id);
  assert.deepEqual(
    ids.slice(2),
    best.slice(2).map((friend) => friend.id),
  );
  assert.deepEqual(new Set(ids.slice(0, 2)), new Set([best[0].id, best[1].id]));
  assert.equal(pages[0][2].name, best[2].name);
  for (const body of [{ order: 'score', after: 'abc' }, { order: 'name' }, { order: 'score', after: 40 }]) {
    const refused = await servers.first.request('POST', 'functions/friends', body, as(ann));
    assert.ok(refused.status >= 400, JSON.stringify(body));
  }
});

test('where everyone is a friend, every other account is one, in pages', async () => {
  const ann = await player('ann', servers.everyone);
  const bob = await player('bob', servers.everyone);
  const everyone = (await allPages(servers.everyone, ann, 100)).flat();
  assert.ok(everyone.some((friend) => friend.id === bob.id && friend.name === bob.name));
  assert.ok(!everyone.some((friend) => friend.id === ann.id));
  const ids = everyone.map((friend) => friend.id);
  assert.deepEqual(ids, [...new Set(ids)].sort());
  // The other servers over the same database make no one a friend unasked.
  const { result } = await servers.first.call('POST', 'functions/friends', {}, as(ann));
  assert.deepEqual(result.data, []);
});
