// The game's friends list, under the names and in the order that the game writes them.
using System;
using System.Collections.Generic;

[Serializable]
public class UserInfo {
  public string _Name;
  public string _Auth_ID;
  public string _FB_ID;
  public string _AvatarURL;
  public string _DataURL;
  public double _Score;
  public ulong _TimeStamp;
  public int _rankVSfriend;
  public bool _localFriend;
  public bool _passChallenge;
}

public class LocalFriendList {
  [Serializable]
  public class SaveDetail {
    public List<UserInfo> _listFriend;
    public int _version;
    public int _indexFriend;
  }
}
