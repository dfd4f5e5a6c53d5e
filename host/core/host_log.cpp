/*
 * Ties a log's subscription to its own lifetime: subscribed when built, unsubscribed when
 * destroyed.
 */
#include "host/core/host_log.h"

#include "host/core/host.h"

namespace host {

HostLog::HostLog(Host& host) : host_(&host) { host_->subscribe(*this); }

HostLog::~HostLog() { host_->unsubscribe(*this); }

void HostLog::clear() {
  calls_.clear();
  events_.clear();
}

}  // namespace host
