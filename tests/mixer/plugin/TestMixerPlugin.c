// An ALSA control device without a sound card, for the mixer tests. Its whole state lives in the
// file named by ORVAX_TEST_MIXER_STATE, read at every access and rewritten at every change, so that
// every process opening the device (amixer too) sees and changes the same mixer.
//
// One line of the file per mixer line, fields separated by blanks, the name last:
//   MIN MAX LEFT RIGHT SWITCH_LEFT SWITCH_RIGHT NAME
// A line becomes the elements "NAME Playback Volume" (two channels) and, unless SWITCH_LEFT is -1,
// "NAME Playback Switch" (two channels).
//
// A change of the file by anyone is announced as a change of every element's value, so that a
// mixer kept open sees what another process set.

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <unistd.h>

#define MAX_LINES 32
#define CHANNELS 2

typedef struct {
  long min, max;
  long volume[CHANNELS];
  long on[CHANNELS];  // -1: the line has no switch
  char name[64];
} line_t;

typedef struct {
  snd_ctl_ext_t ext;
  int watch_fd;  // the poll descriptor: readable when the state file's folder changed
  int pending;   // elements whose change is still to be announced
} plugin_t;

typedef struct {
  int line;
  int is_switch;
} element_t;

static int load(line_t* lines) {
  const char* path = getenv("ORVAX_TEST_MIXER_STATE");
  FILE* file = path ? fopen(path, "r") : NULL;
  if (!file) return 0;
  int count = 0;
  char text[256];
  while (count < MAX_LINES && fgets(text, sizeof text, file)) {
    line_t* line = &lines[count];
    int used = 0;
    if (sscanf(text, "%ld %ld %ld %ld %ld %ld %n", &line->min, &line->max, &line->volume[0], &line->volume[1],
               &line->on[0], &line->on[1], &used) < 6)
      continue;
    snprintf(line->name, sizeof line->name, "%s", text + used);
    line->name[strcspn(line->name, "\r\n")] = '\0';
    ++count;
  }
  fclose(file);
  return count;
}

static int save(const line_t* lines, int count) {
  const char* path = getenv("ORVAX_TEST_MIXER_STATE");
  if (!path) return -EIO;
  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.%d", path, (int)getpid());
  FILE* file = fopen(temporary, "w");
  if (!file) return -EIO;
  for (int i = 0; i < count; ++i)
    fprintf(file, "%ld %ld %ld %ld %ld %ld %s\n", lines[i].min, lines[i].max, lines[i].volume[0], lines[i].volume[1],
            lines[i].on[0], lines[i].on[1], lines[i].name);
  if (fclose(file) != 0 || rename(temporary, path) != 0) return -EIO;
  return 0;
}

// The elements in order: each line's volume, then its switch when it has one.
static int elements(element_t* list) {
  line_t lines[MAX_LINES];
  const int count = load(lines);
  int n = 0;
  for (int i = 0; i < count; ++i) {
    list[n++] = (element_t){i, 0};
    if (lines[i].on[0] != -1) list[n++] = (element_t){i, 1};
  }
  return n;
}

static void element_name(const line_t* line, int is_switch, char* name, size_t size) {
  snprintf(name, size, "%s Playback %s", line->name, is_switch ? "Switch" : "Volume");
}

static int elem_count(snd_ctl_ext_t* ext) {
  (void)ext;
  element_t list[2 * MAX_LINES];
  return elements(list);
}

static int elem_list(snd_ctl_ext_t* ext, unsigned int offset, snd_ctl_elem_id_t* id) {
  (void)ext;
  element_t list[2 * MAX_LINES];
  line_t lines[MAX_LINES];
  load(lines);
  if ((int)offset >= elements(list)) return -EINVAL;
  char name[96];
  element_name(&lines[list[offset].line], list[offset].is_switch, name, sizeof name);
  snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_id_set_name(id, name);
  return 0;
}

// The key is the element's position plus one.
static snd_ctl_ext_key_t find_elem(snd_ctl_ext_t* ext, const snd_ctl_elem_id_t* id) {
  (void)ext;
  element_t list[2 * MAX_LINES];
  line_t lines[MAX_LINES];
  load(lines);
  const int n = elements(list);
  char name[96];
  for (int i = 0; i < n; ++i) {
    element_name(&lines[list[i].line], list[i].is_switch, name, sizeof name);
    if (strcmp(name, snd_ctl_elem_id_get_name(id)) == 0) return (snd_ctl_ext_key_t)i + 1;
  }
  return SND_CTL_EXT_KEY_NOT_FOUND;
}

static int lookup(snd_ctl_ext_key_t key, line_t* lines, int* count, element_t* element) {
  element_t list[2 * MAX_LINES];
  const int n = elements(list);
  if (key < 1 || (int)key > n) return -EINVAL;
  *count = load(lines);
  *element = list[key - 1];
  return 0;
}

static int get_attribute(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, int* type, unsigned int* acc, unsigned int* count) {
  (void)ext;
  line_t lines[MAX_LINES];
  int n = 0;
  element_t element;
  if (lookup(key, lines, &n, &element) < 0) return -EINVAL;
  *type = element.is_switch ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
  *acc = SND_CTL_EXT_ACCESS_READWRITE;
  *count = CHANNELS;
  return 0;
}

static int get_integer_info(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* min, long* max, long* step) {
  (void)ext;
  line_t lines[MAX_LINES];
  int n = 0;
  element_t element;
  if (lookup(key, lines, &n, &element) < 0) return -EINVAL;
  *min = lines[element.line].min;
  *max = lines[element.line].max;
  *step = 0;
  return 0;
}

static int read_integer(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* value) {
  (void)ext;
  line_t lines[MAX_LINES];
  int n = 0;
  element_t element;
  if (lookup(key, lines, &n, &element) < 0) return -EINVAL;
  const line_t* line = &lines[element.line];
  for (int c = 0; c < CHANNELS; ++c) value[c] = element.is_switch ? line->on[c] : line->volume[c];
  return 0;
}

static int write_integer(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* value) {
  (void)ext;
  line_t lines[MAX_LINES];
  int n = 0;
  element_t element;
  if (lookup(key, lines, &n, &element) < 0) return -EINVAL;
  long* target = element.is_switch ? lines[element.line].on : lines[element.line].volume;
  int changed = 0;
  for (int c = 0; c < CHANNELS; ++c) {
    changed |= target[c] != value[c];
    target[c] = value[c];
  }
  const int saved = save(lines, n);
  return saved < 0 ? saved : changed;
}

// True when the folder of the state file changed since the last call; takes the notices.
static int state_changed(int watch_fd) {
  char notices[4096];
  int changed = 0;
  while (read(watch_fd, notices, sizeof notices) > 0) changed = 1;
  return changed;
}

static int read_event(snd_ctl_ext_t* ext, snd_ctl_elem_id_t* id, unsigned int* event_mask) {
  plugin_t* plugin = ext->private_data;
  element_t list[2 * MAX_LINES];
  const int count = elements(list);
  if (plugin->pending == 0 && state_changed(plugin->watch_fd)) plugin->pending = count;
  if (plugin->pending == 0 || plugin->pending > count) {
    plugin->pending = 0;
    return -EAGAIN;
  }
  line_t lines[MAX_LINES];
  load(lines);
  const element_t element = list[count - plugin->pending--];
  char name[96];
  element_name(&lines[element.line], element.is_switch, name, sizeof name);
  snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_id_set_name(id, name);
  *event_mask = SND_CTL_EVENT_MASK_VALUE;
  return 1;
}

static void subscribe_events(snd_ctl_ext_t* ext, int subscribe) {
  (void)ext;
  (void)subscribe;
}

static void close_plugin(snd_ctl_ext_t* ext) {
  plugin_t* plugin = ext->private_data;
  close(plugin->watch_fd);
  free(plugin);
}

static const snd_ctl_ext_callback_t callbacks = {
    .close = close_plugin,
    .elem_count = elem_count,
    .elem_list = elem_list,
    .find_elem = find_elem,
    .get_attribute = get_attribute,
    .get_integer_info = get_integer_info,
    .read_integer = read_integer,
    .write_integer = write_integer,
    .read_event = read_event,
    .subscribe_events = subscribe_events,
};

// Watches the folder, since every change replaces the state file.
static int watch_state(void) {
  const char* path = getenv("ORVAX_TEST_MIXER_STATE");
  if (!path) return -EINVAL;
  char folder[4096];
  snprintf(folder, sizeof folder, "%s", path);
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return -errno;
  if (inotify_add_watch(fd, dirname(folder), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
    const int error = -errno;
    close(fd);
    return error;
  }
  return fd;
}

SND_CTL_PLUGIN_DEFINE_FUNC(orvaxtest) {
  (void)root;
  (void)conf;
  plugin_t* plugin = calloc(1, sizeof *plugin);
  if (!plugin) return -ENOMEM;
  plugin->watch_fd = watch_state();
  if (plugin->watch_fd < 0) {
    const int error = plugin->watch_fd;
    free(plugin);
    return error;
  }
  plugin->ext.version = SND_CTL_EXT_VERSION;
  plugin->ext.card_idx = 0;
  strcpy(plugin->ext.id, "OrvaxTest");
  strcpy(plugin->ext.driver, "OrvaxTest");
  strcpy(plugin->ext.name, "Test mixer");
  strcpy(plugin->ext.longname, "Test mixer without a sound card");
  strcpy(plugin->ext.mixername, "Test mixer");
  plugin->ext.poll_fd = plugin->watch_fd;
  plugin->ext.callback = &callbacks;
  plugin->ext.private_data = plugin;
  const int error = snd_ctl_ext_create(&plugin->ext, name, mode);
  if (error < 0) {
    close(plugin->watch_fd);
    free(plugin);
    return error;
  }
  *handlep = plugin->ext.handle;
  return 0;
}

SND_CTL_PLUGIN_SYMBOL(orvaxtest);
