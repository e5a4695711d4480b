#pragma once

#include "devserver/request.h"

namespace Velkaro::DevServer {

/// Gives the caller the product "inApp" for the store's "receipt", and replies with their state. A receipt pays once:
/// when it comes again, as after a reply that was lost, the result is false and nothing more is given.
bool GrantInApp(Request& request);

} // namespace Velkaro::DevServer
