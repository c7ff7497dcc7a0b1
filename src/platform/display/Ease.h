#pragma once

namespace platform {

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, InOutBack, OutElastic, InSine, OutSine, InOutSine };

/// How far an eased motion has come at `ratio` of its time; 0 at 0 and 1 at 1, but it may overshoot in between.
double eased(Ease ease, double ratio);

} // namespace platform
