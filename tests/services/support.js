'use strict';
// What the server's tests share: the servers that the fixture started, and players made afresh for each test.

const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');
const { execFileSync } = require('node:child_process');
const { fromFolder } = require('../../tools/services/rest.js');

const dir = process.env.VELLORA_TEST_SERVER_DIR;
if (!dir) throw new Error('VELLORA_TEST_SERVER_DIR names no server: run the tests through ctest.');
const tools = path.join(__dirname, '..', '..', 'tools', 'services');
const urls = fs.readFileSync(path.join(dir, 'urls'), 'utf8').split('\n').filter(Boolean);

// Two servers over one database where friends are made by the operator, and one where everyone is a friend.
const [first, second, everyone] = urls.map((url) => fromFolder(dir, { url }));
const servers = { first, second, everyone };

function closeAll() {
  for (const server of Object.values(servers)) server.close();
}

const unique = (prefix) => `${prefix}-${crypto.randomBytes(5).toString('hex')}`;

// A new account, signed in: {id, name, password, session}.
async function player(prefix = 'player', server = first) {
  const name = unique(prefix);
  const password = crypto.randomBytes(12).toString('base64url');
  const signedUp = await server.call('POST', 'users', { username: name, password });
  return { id: signedUp.objectId, name, password, session: signedUp.sessionToken };
}

function befriend(a, b, ...options) {
  execFileSync(path.join(tools, 'befriend'), ['--dir', dir, ...options, a.name, b.name], { stdio: 'pipe' });
}

const as = (who) => ({ session: who.session });
const where = (query) => `where=${encodeURIComponent(JSON.stringify(query))}`;
const pointer = (who) => ({ __type: 'Pointer', className: '_User', objectId: who.id });

module.exports = { dir, tools, servers, closeAll, unique, player, befriend, as, where, pointer };
