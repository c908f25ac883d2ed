'use strict';
// What stands between the internet and Parse Server: the health that the game's probe reads, the events, the limits of
// each address, and the requests that would otherwise reach the database malformed. Errors of the server show nothing
// of its inside.

const express = require('express');
const { validEvent, storeEvent, kMostEventBytes } = require('./analytics');

const kTooMany = 'Too many tries. Wait a minute and try again.';
const kCannotServe = 'The server cannot answer now. Try again later.';
// Parse's own codes, as its SDKs know them.
const kInternalError = 1;
const kInvalidQuery = 102;
const kInvalidKeyName = 105;
const kInvalidJson = 107;
const kOperationForbidden = 119;
const kRequestLimitExceeded = 155;

const refuse = (res, status, code, error) => res.status(status).json({ code, error });

// Requests from this machine itself are the operator's, and are not limited: so Parse Server's own limits do.
const isLoopback = (address) => address === '127.0.0.1' || address === '::1' || address === '::ffff:127.0.0.1';

// At most `count` requests of an address in the `seconds` from its first.
function perAddress(count, seconds) {
  const windows = new Map();
  const over = (window, now) => now - window.start >= seconds * 1000;
  setInterval(() => {
    const now = Date.now();
    for (const [address, window] of windows) if (over(window, now)) windows.delete(address);
  }, seconds * 1000).unref();
  return (req, res, next) => {
    if (isLoopback(req.ip)) return next();
    const now = Date.now();
    let window = windows.get(req.ip);
    if (!window || over(window, now)) windows.set(req.ip, (window = { start: now, used: 0 }));
    if (++window.used > count) {
      return refuse(res.set('Retry-After', String(seconds)), 429, kRequestLimitExceeded, kTooMany);
    }
    next();
  };
}

// One sign-in at a time for each name: the lock-out counts a wrong password only once it has been checked, so guesses
// sent all at once would all be checked before the first of them locked the account.
function oneSignInAtATime() {
  const signingIn = new Set();
  return (req, res, next) => {
    const name = req.body && typeof req.body.username === 'string' ? req.body.username : req.query.username;
    if (req.method !== 'POST' || typeof name !== 'string') return next();
    if (signingIn.has(name)) return refuse(res.set('Retry-After', '1'), 429, kRequestLimitExceeded, kTooMany);
    signingIn.add(name);
    let done = false;
    const release = () => {
      if (!done) signingIn.delete(name);
      done = true;
    };
    res.on('finish', release);
    res.on('close', release);
    next();
  };
}

// The database answers within two seconds, or the server cannot serve. One look a second at most.
function databaseWatch(database) {
  let last = { at: 0, up: Promise.resolve(false) };
  const look = async () => {
    let timer;
    const late = new Promise((resolve) => (timer = setTimeout(() => resolve(false), 2000)));
    try {
      return await Promise.race([database()._client.one('SELECT 1 AS up').then(() => true), late]);
    } catch {
      return false;
    } finally {
      clearTimeout(timer);
    }
  };
  return () => {
    if (Date.now() - last.at > 1000) last = { at: Date.now(), up: look() };
    return last.up;
  };
}

// Fields that no query names: the password and what Parse Server keeps beside it.
const kHidden = new RegExp(
  '^(password|_hashed_password|_password_.*|_perishable_.*|_email_verify_.*|_failed_login_count|_account_lockout_.*|' +
    '_session_token|authData|_auth_data_.*|_rperm|_wperm)$',
);

function namesHidden(list) {
  if (typeof list !== 'string') return false;
  return list
    .split(/[,\s]+/)
    .map((key) => key.replace(/^-/, ''))
    .some((key) => key.split('.').some((part) => kHidden.test(part)));
}

// Walks a parsed body or query without recursion: `visit(key, value)` for every member, true to stop.
function anyMember(root, visit) {
  const stack = [root];
  while (stack.length > 0) {
    const value = stack.pop();
    if (value === null || typeof value !== 'object') continue;
    for (const [key, member] of Object.entries(value)) {
      if (visit(key, member)) return true;
      stack.push(member);
    }
  }
  return false;
}

const hasNul = (value) =>
  (typeof value === 'string' && value.includes('\0')) ||
  anyMember(value, (key, member) => key.includes('\0') || (typeof member === 'string' && member.includes('\0')));

function whereNamesHidden(where) {
  let parsed = where;
  if (typeof where === 'string') {
    try {
      parsed = JSON.parse(where);
    } catch {
      return false;
    }
  }
  return anyMember(parsed, (key) => kHidden.test(key) || key.split('.').some((part) => kHidden.test(part)));
}

// The longest name that a sign-in may send, well above the form's 64 bytes.
const kLongestName = 1024;

// Requests that Parse Server would answer with an error of its own inside, or pass to the database as they are.
function refuseMalformed(req, res, next) {
  const body = req.body && typeof req.body === 'object' ? req.body : {};
  if (req.originalUrl.includes('%00') || hasNul(req.query) || hasNul(body)) {
    return refuse(res, 400, kInvalidJson, 'Text may not hold a NUL character.');
  }
  const query = { ...req.query, ...body };
  for (const option of ['keys', 'excludeKeys', 'include', 'order', 'distinct']) {
    if (namesHidden(query[option])) return refuse(res, 400, kInvalidKeyName, 'No query names that field.');
  }
  if (query.where !== undefined && whereNamesHidden(query.where)) {
    return refuse(res, 400, kInvalidKeyName, 'No query names that field.');
  }
  const name = query.username;
  if (name !== undefined && (typeof name !== 'string' || Buffer.byteLength(name) > kLongestName)) {
    return refuse(res, 400, kInvalidJson, 'That name cannot be used.');
  }
  if (req.path === '/batch' || req.path === '/batch/') {
    if (body.transaction) return refuse(res, 400, kOperationForbidden, 'A batch runs without a transaction.');
    if (!Array.isArray(body.requests) || body.requests.length > 50) {
      return refuse(res, 400, kInvalidJson, 'A batch is a list of at most 50 requests.');
    }
    const bodies = body.requests.map((request) => request && request.body);
    if (bodies.some((inner) => operatesOnNested(inner))) {
      return refuse(res, 400, kInvalidKeyName, 'An operation changes a whole field.');
    }
  } else if (operatesOnNested(body)) {
    return refuse(res, 400, kInvalidKeyName, 'An operation changes a whole field.');
  }
  next();
}

// An Increment, Add or other operation on a member inside a field ("data.coins").
function operatesOnNested(body) {
  if (!body || typeof body !== 'object') return false;
  return Object.entries(body).some(
    ([key, value]) => key.includes('.') && value !== null && typeof value === 'object' && '__op' in value,
  );
}

// A server error says only that the server cannot answer now, and the game tries again later. Parse Server's answer
// to a locked account says so to the player.
function answerTruly(req, res, next) {
  const json = res.json.bind(res);
  res.json = (body) => {
    if (res.statusCode >= 500) {
      res.status(503).set('Retry-After', '5');
      return json({ code: kInternalError, error: kCannotServe });
    }
    if (body && body.code === 101 && typeof body.error === 'string' && body.error.includes('locked')) {
      res.status(429).set('Retry-After', '60');
      return json({ code: kRequestLimitExceeded, error: kTooMany });
    }
    return json(body);
  };
  next();
}

// express.json as Parse Server reads bodies, parsed here first so that they are looked at before it sees them.
function bodies(limit) {
  return express.json({ type: () => true, limit });
}

function bodyErrors(error, req, res, next) {
  if (error.type === 'entity.too.large') return refuse(res, 413, kInvalidJson, 'The request is too large.');
  if (error.type === 'entity.parse.failed') return refuse(res, 400, kInvalidJson, 'The request is not JSON.');
  if (error.status >= 400 && error.status < 500) return refuse(res, error.status, kInvalidJson, 'Bad request.');
  next(error);
}

// Mounts everything before Parse Server's own routes, below `mountPath`.
function guard(app, { mountPath, appId, maxUploadSize, database, eventsPerMinute }) {
  const databaseUp = databaseWatch(database);
  const router = express.Router();

  router.get('/health', async (req, res) => {
    const up = await databaseUp();
    res.status(up ? 200 : 503).json({ status: up ? 'ok' : 'unavailable' });
  });

  const sentBy = (req) => req.get('X-Parse-Application-Id') || (req.body && req.body._ApplicationId);
  router.post(
    '/events/:name',
    perAddress(eventsPerMinute, 60),
    bodies(kMostEventBytes),
    bodyErrors,
    async (req, res) => {
      if (sentBy(req) !== appId) return res.status(403).json({ error: 'unauthorized' });
      const event = validEvent(req.params.name, req.body);
      if (!event) return refuse(res, 400, kInvalidJson, 'An event is a name and at most 50 short texts.');
      try {
        await storeEvent(event);
        res.json({});
      } catch {
        refuse(res.set('Retry-After', '5'), 503, kInternalError, kCannotServe);
      }
    },
  );

  // The server keeps no e-mail addresses: it has nothing to send a reset or a verification to.
  for (const route of ['/requestPasswordReset', '/verificationEmailRequest', '/apps/*rest']) {
    router.all(route, (req, res) => refuse(res, 400, kOperationForbidden, 'This server sends no e-mail.'));
  }

  router.use(answerTruly, bodies(maxUploadSize), bodyErrors, refuseMalformed);
  router.use('/login', oneSignInAtATime());
  app.use(mountPath, router);
}

// Parse Server's own limits: sign-ins and sign-ups of each address.
const rateLimits = (perMinute) =>
  ['/login', '/users'].map((requestPath) => ({
    requestPath,
    requestTimeWindow: 60 * 1000,
    requestCount: perMinute,
    requestMethods: requestPath === '/login' ? ['GET', 'POST'] : ['POST'],
    errorResponseMessage: kTooMany,
  }));

module.exports = { guard, rateLimits, kTooMany };
