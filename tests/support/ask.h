// Asks a service and runs `pump` until its reply has come, which a service never gives within the call.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/answer.h"

namespace vellora::test {

template <class Service, class... Parameters>
platform::Answer AskAndWait(auto pump, Service& service, void (Service::*call)(Parameters...),
                            const auto&... arguments) {
  std::optional<platform::Answer> answer;
  (service.*call)(arguments..., [&](const platform::Answer& given) { answer = given; });
  EXPECT_FALSE(answer) << "answered within the call";
  pump([&] { return answer.has_value(); });
  return answer.value();
}

}  // namespace vellora::test
