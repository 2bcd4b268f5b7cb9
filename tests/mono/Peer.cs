// The other side of the MS-NRBF compatibility test: .NET's BinaryFormatter, as Mono has it.
//   mono Peer.exe read FILE...  prints the object graph of each file, one line each
//   mono Peer.exe write DIR     writes each graph of Graphs() into DIR under its name
// nrbf_mono_test.cpp builds the same graphs and the same one-line descriptions.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class Palitra {
  public float[] R;
  public float[] G;
  public float[] B;
  public float[] A;
}

namespace Program.Option {
[Serializable]
public class FileOption {
  public object[] Options;
}
}

// Files written elsewhere name their own library; the classes of this program take their place.
sealed class AnyLibraryBinder : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    Type type = typeof(Palitra).Assembly.GetType(typeName);
    if (type == null) throw new SerializationException("no class named " + typeName);
    return type;
  }
}

static class Peer {
  static Palitra Colours(float[] r, float[] g, float[] b, float[] a) {
    return new Palitra { R = r, G = g, B = b, A = a };
  }

  static Program.Option.FileOption Options(params object[] values) {
    return new Program.Option.FileOption { Options = values };
  }

  static Dictionary<string, object> Graphs() {
    var mixed = new List<object> { null, Colours(new float[] { 0.5f }, null, null, null), null, null,
                                   Colours(null, new float[] { 1 }, null, null) };
    mixed.AddRange(new object[300]);
    mixed.Add(true);
    mixed.AddRange(new object[255]);
    mixed.Add(new float[] { 2 });
    mixed.Add(new object[] { false, null, new float[] { 3 } });
    mixed.Add(0.125f);
    return new Dictionary<string, object> {
      { "palette.pl", Colours(new float[] { 1, 0, 0.1f }, new float[] { 0, 1, 0.25f },
                              new float[] { 0, 0, 1 }, new float[] { 1, 1, 0.75f }) },
      { "palette-empty.pl", Colours(new float[0], new float[0], new float[0], new float[0]) },
      { "options.opt", Options(0.8f, true) },
      { "options-empty.opt", Options() },
      { "options-none.opt", new Program.Option.FileOption() },
      { "mixed.opt", Options(mixed.ToArray()) },
    };
  }

  static string Bits(float value) {
    return BitConverter.ToInt32(BitConverter.GetBytes(value), 0).ToString("x8");
  }

  static string Describe(object value) {
    if (value == null) return "null";
    if (value is float) return "Single:" + Bits((float)value);
    if (value is bool) return (bool)value ? "Boolean:true" : "Boolean:false";
    if (value is float[]) return "float[" + string.Join(",", ((float[])value).Select(Bits)) + "]";
    if (value is object[]) return "object[" + string.Join(",", ((object[])value).Select(Describe)) + "]";
    var colours = value as Palitra;
    if (colours != null) {
      return "Palitra{R=" + Describe(colours.R) + ",G=" + Describe(colours.G) + ",B=" +
             Describe(colours.B) + ",A=" + Describe(colours.A) + "}";
    }
    var options = value as Program.Option.FileOption;
    if (options != null) return "Program.Option.FileOption{Options=" + Describe(options.Options) + "}";
    throw new ArgumentException("no description for " + value.GetType());
  }

  static int Main(string[] args) {
    if (args.Length >= 1 && args[0] == "read") {
      var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
      foreach (string path in args.Skip(1)) {
        using (var file = File.OpenRead(path)) Console.WriteLine(Describe(formatter.Deserialize(file)));
      }
      return 0;
    }
    if (args.Length == 2 && args[0] == "write") {
      foreach (var graph in Graphs()) {
        using (var file = File.Create(Path.Combine(args[1], graph.Key))) {
          new BinaryFormatter().Serialize(file, graph.Value);
        }
      }
      return 0;
    }
    Console.Error.WriteLine("usage: Peer.exe read FILE... | Peer.exe write DIR");
    return 2;
  }
}
