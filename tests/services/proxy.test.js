'use strict';
// Behind a proxy that the server is told of, each player is limited by the address that the proxy passes on, not as
// one with everyone else behind it.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { OwnServer } = require('./own_server.js');

test('behind a named proxy, sign-ins are counted for each address that it passes on', async () => {
  const own = await OwnServer.start('proxy', { VELLORA_TRUSTED_PROXIES: '127.0.0.1' });
  const cloud = own.client();
  try {
    const signIns = (player, count) =>
      Promise.all(
        Array.from({ length: count }, () =>
          fetch(`${cloud.url.href}login`, {
            method: 'POST',
            headers: {
              'X-Parse-Application-Id': cloud.appId,
              'Content-Type': 'application/json',
              'X-Forwarded-For': player,
            },
            body: JSON.stringify({ username: `nobody${crypto.randomInt(1e9)}`, password: 'nothing' }),
          }).then((answer) => answer.status),
        ),
      );
    // Documentation addresses: they only name players in a header, and no request goes to them.
    const first = await signIns('198.51.100.7', 35);
    assert.equal(first.filter((status) => status === 429).length, 5);
    const second = await signIns('203.0.113.9', 30);
    assert.deepEqual([...new Set(second)], [404]);
  } finally {
    cloud.close();
    own.stop();
  }
});
