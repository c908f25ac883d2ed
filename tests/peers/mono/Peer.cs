// Reads and writes the game's binary files with the platform's own binary formatter, for the game's tests to
// compare with what the game reads and writes.
//   Vellora.exe dump FILE OUT                       a line for each value in FILE, as "path=value"
//   Vellora.exe rewrite FILE OUT always|whenneeded  FILE written again with every date in UTC, with member types
//                                                   always or only where a member's own record does not say
using System;
using System.Collections;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Peer {
  public static int Main(string[] args) {
    object root;
    using (FileStream stream = File.OpenRead(args[1])) root = new BinaryFormatter().Deserialize(stream);
    if (args[0] == "dump") {
      StringBuilder text = new StringBuilder();
      Dump(root, "root", text);
      File.WriteAllText(args[2], text.ToString(), new UTF8Encoding(false));
      return 0;
    }
    ToUniversalTime(root);
    BinaryFormatter formatter = new BinaryFormatter();
    formatter.TypeFormat = args[3] == "whenneeded" ? FormatterTypeStyle.TypesWhenNeeded : FormatterTypeStyle.TypesAlways;
    using (FileStream stream = File.Create(args[2])) formatter.Serialize(stream, root);
    return 0;
  }

  static FieldInfo[] Fields(Type type) {
    return type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
  }

  static string Number(IFormattable number) { return number.ToString(null, CultureInfo.InvariantCulture); }

  // Numbers are exact: a floating-point number as its bits, a date as its ticks.
  static void Dump(object value, string path, StringBuilder text) {
    string line;
    if (value == null) {
      line = "null";
    } else if (value is bool) {
      line = (bool)value ? "1" : "0";
    } else if (value is float) {
      line = Number(BitConverter.ToInt32(BitConverter.GetBytes((float)value), 0));
    } else if (value is double) {
      line = Number(BitConverter.DoubleToInt64Bits((double)value));
    } else if (value is DateTime) {
      line = Number(((DateTime)value).Ticks);
    } else if (value is string) {
      line = (string)value;
    } else if (value is Enum) {
      line = Number(Convert.ToInt64(value));
    } else if (value.GetType().IsPrimitive) {
      line = Number((IFormattable)value);
    } else if (value is IList) {
      IList list = (IList)value;
      text.Append(path).Append("=[").Append(list.Count).Append("]\n");
      for (int i = 0; i < list.Count; ++i) Dump(list[i], path + "[" + i + "]", text);
      return;
    } else {
      foreach (FieldInfo field in Fields(value.GetType())) Dump(field.GetValue(value), path + "." + field.Name, text);
      return;
    }
    text.Append(path).Append('=').Append(line).Append('\n');
  }

  static void ToUniversalTime(object value) {
    if (value == null || value is string || value is IList || value.GetType().IsPrimitive || value is Enum) {
      if (value is IList) foreach (object item in (IList)value) ToUniversalTime(item);
      return;
    }
    foreach (FieldInfo field in Fields(value.GetType())) {
      object member = field.GetValue(value);
      if (member is DateTime) {
        field.SetValue(value, ((DateTime)member).ToUniversalTime());
      } else {
        ToUniversalTime(member);
      }
    }
  }
}
