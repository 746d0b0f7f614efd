// Reads a save or settings file of the game with the standard .NET BinaryFormatter and
// prints its fields as the game's own `hellworks save dump` does: one NAME=VALUE line per
// field in declaration order, floats in round-trip form with their bits, the item list
// with its count, capacity, version and whole backing store.
//
//   mono ReadSave.exe FILE
//
// Exit status 0 when the file was read, 1 (with the reason on standard error) when not.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class ReadSave {
  static string Number(float f) {
    return f.ToString("R", CultureInfo.InvariantCulture);
  }

  static string Bits(float f) {
    return "0x" + BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("X8");
  }

  static string Join(IEnumerable<int> items) {
    return "[" + string.Join(",", items.Select(i => i.ToString(CultureInfo.InvariantCulture))) + "]";
  }

  static void Print(StringBuilder o, string name, object v, Type t) {
    if (t == typeof(int)) {
      o.Append(name).Append('=').Append(((int)v).ToString(CultureInfo.InvariantCulture)).Append('\n');
    } else if (t == typeof(bool)) {
      o.Append(name).Append('=').Append((bool)v ? "true" : "false").Append('\n');
    } else if (t == typeof(float)) {
      o.Append(name).Append('=').Append(Number((float)v)).Append('\n');
      o.Append(name).Append(".bits=").Append(Bits((float)v)).Append('\n');
    } else if (t == typeof(List<int>)) {
      var list = (List<int>)v;
      if (list == null) {
        o.Append(name).Append("=null\n");
        return;
      }
      const BindingFlags kPrivate = BindingFlags.NonPublic | BindingFlags.Instance;
      var backing = (int[])typeof(List<int>).GetField("_items", kPrivate).GetValue(list);
      var version = (int)typeof(List<int>).GetField("_version", kPrivate).GetValue(list);
      o.Append(name).Append('=').Append(Join(list)).Append('\n');
      o.Append(name).Append(".count=").Append(list.Count).Append('\n');
      o.Append(name).Append(".capacity=").Append(list.Capacity).Append('\n');
      o.Append(name).Append(".version=").Append(version).Append('\n');
      o.Append(name).Append(".backing=").Append(Join(backing)).Append('\n');
    } else {
      throw new InvalidDataException(name + ": a field of type " + t + " the files cannot hold");
    }
  }

  static int Main(string[] args) {
    if (args.Length != 1) {
      Console.Error.WriteLine("usage: mono ReadSave.exe FILE");
      return 2;
    }
    try {
      object record;
      using (var stream = File.OpenRead(args[0])) record = new BinaryFormatter().Deserialize(stream);
      var type = record.GetType();
      var o = new StringBuilder();
      o.Append("# class=").Append(type.Name).Append('\n');
      o.Append("# library=").Append(type.Assembly.FullName).Append('\n');
      // Declaration order: metadata tokens grow in the order the fields are declared.
      foreach (var f in type.GetFields(BindingFlags.Public | BindingFlags.Instance)
                           .OrderBy(f => f.MetadataToken))
        Print(o, f.Name, f.GetValue(record), f.FieldType);
      Console.Out.Write(o.ToString());
      return 0;
    } catch (Exception e) {
      Console.Error.WriteLine(args[0] + ": " + e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
