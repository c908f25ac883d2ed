'use strict';
// A small client of the server's REST API, for the operator's tools, the tests and the load benchmark.

const http = require('node:http');
const https = require('node:https');
const fs = require('node:fs');
const path = require('node:path');

class Server {
  constructor(url, appId, { masterKey, agent } = {}) {
    this.url = new URL(url.endsWith('/') ? url : `${url}/`);
    this.appId = appId;
    this.masterKey = masterKey;
    this.transport = this.url.protocol === 'https:' ? https : http;
    this.agent = agent || new this.transport.Agent({ keepAlive: true, maxSockets: 64 });
  }

  // Resolves to {status, body}, whatever the status; rejects only when the server cannot be reached. A Buffer goes as
  // it is, anything else as JSON.
  request(method, route, body, { session, master = false, context } = {}, retried = false) {
    const headers = { 'X-Parse-Application-Id': this.appId };
    if (context) headers['X-Parse-Cloud-Context'] = JSON.stringify(context);
    if (session) headers['X-Parse-Session-Token'] = session;
    if (master) headers['X-Parse-Master-Key'] = this.masterKey;
    const raw = Buffer.isBuffer(body);
    const text = body === undefined || raw ? body : JSON.stringify(body);
    if (text !== undefined) {
      headers['Content-Type'] = raw ? 'application/octet-stream' : 'application/json';
      headers['Content-Length'] = Buffer.byteLength(text);
    }
    const target = new URL(route.replace(/^\//, ''), this.url);
    return new Promise((resolve, reject) => {
      const request = this.transport.request(
        target,
        { method, headers, agent: this.agent, timeout: 30000 },
        (response) => {
          const chunks = [];
          response.on('data', (chunk) => chunks.push(chunk));
          response.on('end', () => {
            const raw = Buffer.concat(chunks).toString();
            let parsed = raw;
            try {
              parsed = raw ? JSON.parse(raw) : {};
            } catch {
              // Not JSON: the text as it came.
            }
            resolve({ status: response.statusCode, body: parsed });
          });
        },
      );
      request.on('timeout', () => request.destroy(new Error(`${method} ${route} timed out`)));
      request.on('error', (error) => {
        // A kept-alive connection that the server closed as the request left it: the request never arrived.
        if (request.reusedSocket && error.code === 'ECONNRESET' && !retried) {
          resolve(this.request(method, route, body, { session, master, context }, true));
        } else {
          reject(error);
        }
      });
      if (text !== undefined) request.write(text);
      request.end();
    });
  }

  // The same, but a status other than 2xx is an error that says what the server said.
  async call(method, route, body, options) {
    const answer = await this.request(method, route, body, options);
    if (answer.status < 200 || answer.status >= 300) {
      const error = new Error(`${method} ${route}: ${answer.status} ${JSON.stringify(answer.body)}`);
      error.status = answer.status;
      error.body = answer.body;
      throw error;
    }
    return answer.body;
  }

  close() {
    this.agent.destroy();
  }
}

// A server folder made by start-server: its first address, app id and master key.
function fromFolder(folder, options = {}) {
  const secrets = Object.fromEntries(
    fs
      .readFileSync(path.join(folder, 'secrets.env'), 'utf8')
      .split('\n')
      .filter((line) => line.includes('='))
      .map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]),
  );
  const urls = fs.readFileSync(path.join(folder, 'urls'), 'utf8').split('\n').filter(Boolean);
  const url = options.url || urls[0];
  return new Server(url, secrets.VELLORA_APP_ID, { masterKey: secrets.VELLORA_MASTER_KEY, ...options });
}

module.exports = { Server, fromFolder };
