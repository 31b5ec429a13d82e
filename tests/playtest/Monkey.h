#pragma once

namespace Testing {

class VirtualHost;

/// Makes that many random touches, double taps, drags, key presses and pauses. The run's seed decides which.
void Monkey(VirtualHost& host, int count);

}  // namespace Testing
