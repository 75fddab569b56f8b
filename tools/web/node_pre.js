// The Node.js build sees the host's files under /host (the game's own assets are packed in):
// paths on its command line are given as /host/PATH.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/host");
  FS.mount(NODEFS, { root: "/" }, "/host");
});
