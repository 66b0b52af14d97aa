// The state rule of one calendar day.
#include "services/sign/SignInfo.h"

void SignInfo::Refresh(int _signDay, int _dayInterval) {
  const int d = refSign->Day;
  if (d <= _signDay) signState = SignState::Signed;
  else if (_dayInterval >= 1 && d == _signDay + 1) signState = SignState::CanSign;
  else signState = SignState::SignLock;
}
