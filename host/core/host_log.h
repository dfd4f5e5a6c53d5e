// The printed log of a host: every service call and event it heard while
// subscribed, in order, for scenarios, record dumps and tests.
#pragma once

#include <vector>

#include "host/core/host_listener.h"

namespace host {

class Host;

class HostLog : public HostListener {
 public:
  // Hears the host from now until the log goes.
  explicit HostLog(Host& host);
  ~HostLog() override;
  HostLog(const HostLog&) = delete;
  HostLog& operator=(const HostLog&) = delete;

  const std::vector<ServiceCall>& calls() const { return calls_; }
  const std::vector<SentEvent>& events() const { return events_; }
  void clear();

  void on_service_call(const ServiceCall& call) override { calls_.push_back(call); }
  void on_event(const SentEvent& event) override { events_.push_back(event); }

 private:
  Host* host_;
  std::vector<ServiceCall> calls_;
  std::vector<SentEvent> events_;
};

}  // namespace host
