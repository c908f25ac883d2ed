// A real web server on the loopback address that keeps what it is sent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http.h"

namespace vellora::test {

struct Received {
  std::string method;
  std::string path;
  std::string body;
  std::map<std::string, std::string> headers;  // Names in lower case.
  std::map<std::string, HttpFormPart> parts;
};

class Receiver {
 public:
  Receiver();
  ~Receiver();

  std::string Address(const std::string& path = "") const;
  // Any other path answers 200 with no body. For a redirect, `body` is where to.
  void Answer(const std::string& path, int status, const std::string& body = "");
  std::vector<Received> Requests() const;

 private:
  struct Server;
  std::unique_ptr<Server> _server;
};

}  // namespace vellora::test
