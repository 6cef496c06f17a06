#pragma once

#include "game/Common.h"

/// The choice of the leader's job, which starts a campaign.
class JobMC : public Clip {
public:
    JobMC();

private:
    void mouseUp();
    void pick(int job);
    void highlight(int job);
};
