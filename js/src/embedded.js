// Compiles the module embedded in this file from its own bytes. Left to
// itself the glue hands its data: URL to fetch(), and a browser sends that
// through its network stack, which takes longer than the compiling; decoding
// the text here takes a few milliseconds.
Module['instantiateWasm'] = function (imports, receive) {
  var text = wasmBinaryFile.slice(dataURIPrefix.length);
  var bytes = typeof Uint8Array.fromBase64 === 'function' ? Uint8Array.fromBase64(text) : intArrayFromBase64(text);
  WebAssembly.instantiate(bytes, imports).then(function (made) {
    receive(made.instance, made.module);
  }, readyPromiseReject);
  return {};
};
