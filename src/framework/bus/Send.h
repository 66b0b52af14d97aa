// The game's one message bus.
#pragma once

#include "framework/bus/BaseSend.h"
#include "framework/bus/SendType.h"

class Send : public BaseSend<SendType, Send> {
 public:
  static void RegisterMsg(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseRegisterMsg(type, callback);
  }
  static void UnregisterMsg(SendType type, const BroadcastCallBack& callback) {
    Instance().BaseUnregisterMsg(type, callback);
  }
  // Senders without arguments pass an empty array.
  static void SendMsg(SendType type, const MsgArgs& objs = {}) { Instance().BaseSendMsg(type, objs); }

 private:
  friend class Singleton<Send>;
  Send() = default;
};
