/*
 * Stores the three times exactly as given, without clamping or converting them.
 */
#include "game/economy/Earnings.h"

Earnings::Earnings(double totalIdleSeconds, double totalActiveSeconds, float hyperModeTime)
    : totalIdleSeconds(totalIdleSeconds),
      totalActiveSeconds(totalActiveSeconds),
      hyperModeTime(hyperModeTime) {}
